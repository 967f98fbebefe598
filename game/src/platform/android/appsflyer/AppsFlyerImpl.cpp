#include "platform/android/appsflyer/AppsFlyerImpl.h"

#include "system/logging/Log.h"

#include "standin/java/JavaCallers.h"

namespace jqv::appsflyer {

namespace {

constexpr const char* kAppsFlyer = "com/tornav/jqv/appsflyer/AppsFlyerJNI";

void logCalled(const standin::JavaResult& result, const char* what)
{
    if (result.ok()) {
        log::push(log::Platform, log::Information, "[AppsFlyer][JNI] %s", what);
    }
}

std::string textOf(const char* value)
{
    return value ? value : "";
}

} // namespace

void AppsFlyer::AppsFlyerImpl::sendEvent(const char* name, const char* value)
{
    logCalled(standin::JavaCallers::callStatic(
                  kAppsFlyer, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                  {standin::JValue::string(textOf(name)), standin::JValue::string(textOf(value))}),
              "sendEvent");
}

void AppsFlyer::AppsFlyerImpl::sendEvent(const char* name, const std::map<std::string, std::string>& values)
{
    std::vector<std::pair<std::string, std::string>> entries(values.begin(), values.end());
    logCalled(standin::JavaCallers::callStatic(
                  kAppsFlyer, "sendEvent", "(Ljava/lang/String;Ljava/util/Map;)V",
                  {standin::JValue::string(textOf(name)), standin::JValue::stringMap(std::move(entries))}),
              "sendEvent");
}

void AppsFlyer::AppsFlyerImpl::start()
{
    logCalled(standin::JavaCallers::callStatic(kAppsFlyer, "start", "()V"), "start");
}

} // namespace jqv::appsflyer
