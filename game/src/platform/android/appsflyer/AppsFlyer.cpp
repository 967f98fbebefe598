/*
 * Turns an event's ordered value list into a map sorted by key and hands it to one contract
 * object, created on first use.
 */
#include "platform/android/appsflyer/AppsFlyer.h"

#include "platform/android/appsflyer/AppsFlyerImpl.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"

#include <map>

namespace jqv::appsflyer {

std::shared_ptr<AppsFlyer> AppsFlyer::getInstance()
{
    static const std::shared_ptr<AppsFlyer> s_pInstance = std::make_shared<AppsFlyer>();
    return s_pInstance;
}

IContract& AppsFlyer::contract()
{
    static AppsFlyerImpl s_contract;
    return s_contract;
}

void AppsFlyer::sendEvent(const std::string& name, const Values& values)
{
    // The open id goes in first because emplace leaves an existing key as it is.
    std::map<std::string, std::string> sent{{"open id", queldaWrapper::GetOpenID()}};
    for (const auto& [key, value] : values) {
        sent.emplace(key, value);
    }
    contract().sendEvent(name.c_str(), sent);
}

} // namespace jqv::appsflyer
