/*
 * Hands share texts to the Java side's action view, with LINE as the one service that sends
 * anything out. Share picks the service by number, ShareViaLINE turns the text into a web address,
 * and StartActionView checks that address before calling into Java. The Java call's answer travels
 * back up as the result.
 */
#include "platform/android/sns/Sns.h"

#include "base/logging/Log.h"
#include "base/platform/JavaCall.h"
#include "base/platform/WebUrlRule.h"
#include "network/webapi/WebApi.h"

namespace jqv::sns {

namespace {
constexpr const char* kLineTextShare = "https://line.me/R/msg/text/";
}

bool StartActionView(const std::string& url)
{
    if (!nativebrowser::IsOpenableWebUrl(url)) {
        log::push(log::Platform, log::Error, "[StartActionView] refused url scheme: %s", url.c_str());
        return false;
    }
    return jni::callBoolean("com/tornav/jqv/application/ApplicationUtility", "startActionView",
                            "(Ljava/lang/String;)Z", {jni::JValue::string(url)});
}

bool ShareViaLINE(const std::string& text)
{
    log::push(log::Platform, log::Information, "LINE: %s", text.c_str());
    // The text ends up inside the address, so it is encoded first; a raw "#" in it would otherwise
    // cut the message short.
    return StartActionView(kLineTextShare + webapi::UrlEncode(text));
}

bool ShareViaFacebook(const std::string& text)
{
    log::push(log::Platform, log::Information, "facebook: %s", text.c_str());
    return false;
}

bool ShareViaTwitter(const std::string& text)
{
    log::push(log::Platform, log::Information, "twitter: %s", text.c_str());
    return false;
}

bool Share(int type, const std::string& text)
{
    switch (type) {
    case kLine:
        return ShareViaLINE(text);
    case kFacebook:
    case kTwitter:
        return ShareViaFacebook(text);
    default:
        return false;
    }
}

} // namespace jqv::sns
