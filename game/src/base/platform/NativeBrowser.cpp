/*
 * Checks a URL against the web rule and only then hands it to Java to open.
 */
#include "base/platform/NativeBrowser.h"

#include "base/logging/Log.h"
#include "base/platform/JavaCall.h"
#include "base/platform/WebUrlRule.h"

namespace jqv::nativebrowser {

bool Open(const std::string& url)
{
    if (!IsOpenableWebUrl(url)) {
        log::push(log::Platform, log::Error, "[NativeBrowser] refused url scheme: %s", url.c_str());
        return false;
    }
    // Also false when the Java call itself fails, not only when the URL is refused.
    return jni::callBoolean("com/tornav/jqv/nativebrowser/NativeBrowser", "open", "(Ljava/lang/String;)Z",
                            {jni::JValue::string(url)});
}

} // namespace jqv::nativebrowser
