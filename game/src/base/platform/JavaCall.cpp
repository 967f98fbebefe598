/*
 * Wraps the static Java call so that a failure becomes an empty optional; the text and boolean
 * forms build on callStatic and turn that into "" or false.
 */
#include "base/platform/JavaCall.h"

namespace jqv::jni {

std::optional<JValue> callStatic(const char* classPath, const char* method, const char* signature,
                                 const std::vector<JValue>& arguments)
{
    standin::JavaResult result = standin::JavaCallers::callStatic(classPath, method, signature, arguments);
    if (!result.ok()) {
        return std::nullopt;
    }
    return std::move(result.value);
}

std::string callString(const char* classPath, const char* method, const char* signature,
                       const std::vector<JValue>& arguments)
{
    const std::optional<JValue> result = callStatic(classPath, method, signature, arguments);
    return result ? result->asString() : std::string();
}

bool callBoolean(const char* classPath, const char* method, const char* signature,
                 const std::vector<JValue>& arguments)
{
    const std::optional<JValue> result = callStatic(classPath, method, signature, arguments);
    // False means either that Java answered false or that the call did not run; callers that must
    // tell these apart need callStatic.
    return result && result->asBoolean();
}

} // namespace jqv::jni
