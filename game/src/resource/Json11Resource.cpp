/*
 * Turns a file's bytes into a JSON value and logs the source with the message when parsing fails.
 */
#include "resource/Json11Resource.h"

#include "system/logging/Log.h"

namespace jqv {

bool Json11Resource::load(std::vector<unsigned char>&& bytes)
{
    const std::string source(bytes.begin(), bytes.end());
    std::string error;
    m_json = json11::Json::parse(source, error);
    // A file holding just null parses without error, yet does not count as succeeded.
    m_succeed = error.empty() && !m_json.is_null();
    if (!error.empty()) {
        log::push(log::Resource, log::Error,
                  "---------------------------\nJson source:\n%s\nError message:\n%s\n---------------------------",
                  source.c_str(), error.c_str());
    }
    return true;
}

} // namespace jqv
