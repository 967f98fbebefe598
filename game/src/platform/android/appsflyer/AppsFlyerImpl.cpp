/*
 * Carries analytics events and the start call to a Java class through the shared Java caller. Each
 * override packs its arguments and passes a JNI signature to one helper, which makes the call and
 * logs it only when it succeeded. The two event overloads share the Java name "sendEvent", so the
 * signature alone selects between them and has to match the Java declaration.
 */
#include "platform/android/appsflyer/AppsFlyerImpl.h"

#include "base/logging/Log.h"

#include "standin/java/JavaCallers.h"

namespace jqv::appsflyer {

namespace {

constexpr const char* kAppsFlyer = "com/tornav/jqv/appsflyer/AppsFlyerJNI";
// The event map and its strings are local references: the frame lets them go with the call.
constexpr int kLocalFrameCapacity = 10;

void callAppsFlyer(const char* method, const char* signature, std::vector<standin::JValue> arguments)
{
    const standin::JavaResult result = standin::JavaCallers::call(
        standin::JavaCall{kAppsFlyer, method, signature, std::move(arguments), false, kLocalFrameCapacity});
    if (result.ok()) {
        log::push(log::Platform, log::Information, "[AppsFlyer][JNI] %s", method);
    }
}

std::string textOf(const char* value)
{
    // Building a std::string from a null pointer is undefined, so null becomes the empty string.
    return value ? value : "";
}

} // namespace

void AppsFlyer::AppsFlyerImpl::sendEvent(const char* name, const char* value)
{
    callAppsFlyer("sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                  {standin::JValue::string(textOf(name)), standin::JValue::string(textOf(value))});
}

void AppsFlyer::AppsFlyerImpl::sendEvent(const char* name, const std::map<std::string, std::string>& values)
{
    std::vector<std::pair<std::string, std::string>> entries(values.begin(), values.end());
    callAppsFlyer("sendEvent", "(Ljava/lang/String;Ljava/util/Map;)V",
                  {standin::JValue::string(textOf(name)), standin::JValue::stringMap(std::move(entries))});
}

void AppsFlyer::AppsFlyerImpl::start()
{
    callAppsFlyer("start", "()V", {});
}

} // namespace jqv::appsflyer
