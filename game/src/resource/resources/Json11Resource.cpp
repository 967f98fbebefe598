/*
 * Parses a file's text with json11 and logs the source with the message when parsing fails.
 */
#include "resource/resources/Json11Resource.h"

#include "base/logging/Log.h"

namespace jqv {

void Json11Resource::onLoadingAsync(std::vector<unsigned char>& data)
{
    // The copy must precede releaseFileCache(), as parser and log both read it afterwards.
    const std::string source(data.begin(), data.end());
    releaseFileCache();
    std::string error;
    m_json = json11::Json::parse(source, error);
    // A file holding just null parses without error yet does not count as success.
    m_succeed = error.empty() && !m_json.is_null();
    if (!error.empty()) {
        log::push(
            log::Resource, log::Error,
            "---------------------------\nJson source:\n%s\nError message:\n%s\n---------------------------",
            source.c_str(), error.c_str());
    }
}

} // namespace jqv
