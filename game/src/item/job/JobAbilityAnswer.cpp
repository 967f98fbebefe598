/*
 * Checks a web answer's status, parses its body into a JSON array and caps how many elements are
 * read, logging refused bodies and dropped elements.
 */
#include "item/job/JobAbilityAnswer.h"

#include "base/logging/Log.h"

#include <algorithm>

namespace jqv::job_ability_answer {

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

bool parseArray(const std::string& body, const char* prefix, json11::Json& out)
{
    std::string error;
    out = json11::Json::parse(body, error);
    if (error.empty() && out.is_array()) {
        return true;
    }
    // Valid JSON of another type leaves no parser error, so the log line gets its own reason.
    if (error.empty()) {
        error = "not an array";
    }
    const std::string shown = body.substr(0, kMaxLoggedBodyBytes);
    log::push(log::Character, log::Error, "%s---parse \njson:%s \nerror:%s \nlength:%zu", prefix,
              shown.c_str(), error.c_str(), body.size());
    return false;
}

std::size_t readableCount(std::size_t count, const char* owner)
{
    if (count > kMaxJobAbilityElements) {
        log::push(log::Character, log::Warning, "%s: %zu elements, the first %zu read", owner, count,
                  kMaxJobAbilityElements);
    }
    // 5000 elements give 4096; 10 give 10.
    return std::min(count, kMaxJobAbilityElements);
}

} // namespace jqv::job_ability_answer
