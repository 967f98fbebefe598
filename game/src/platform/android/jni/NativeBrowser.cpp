#include "platform/android/jni/NativeBrowser.h"

#include "platform/android/jni/JavaCall.h"
#include "platform/android/jni/WebUrlRule.h"
#include "system/logging/Log.h"

namespace jqv::nativebrowser {

bool Open(const std::string& url)
{
    if (!IsOpenableWebUrl(url)) {
        log::push(log::Platform, log::Error, "[NativeBrowser] refused url scheme: %s", url.c_str());
        return false;
    }
    return jni::callBoolean("com/tornav/jqv/nativebrowser/NativeBrowser", "open", "(Ljava/lang/String;)Z",
                            {jni::JValue::string(url)});
}

} // namespace jqv::nativebrowser
