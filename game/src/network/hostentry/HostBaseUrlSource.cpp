/*
 * Maps each web API type to a base URL by asking the host directory at the moment of the call.
 * Most types lead to an entry in the current host's API server table, Patch to the host's own
 * patch server field, and ServiceHost to a separate class.
 */
#include "network/hostentry/HostBaseUrlSource.h"

#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"

namespace jqv {

// Returns a copy, while the HostEntry getters return references into the host list, so the
// caller's string outlives a reload. Nothing is cached here: after a host switch the next call
// gives the new host's URL.
std::string HostBaseUrlSource::baseUrl(webapi::ApiType api) const
{
    using webapi::ApiType;
    // Without a default label, compilers that check enum switches can report a newly added type
    // that has no case.
    switch (api) {
    case ApiType::Chat:
        return HostEntry::getURL_Chat();
    case ApiType::Friend:
        return HostEntry::getURL_Friend();
    case ApiType::Clan:
        return HostEntry::getURL_Clan();
    case ApiType::Community:
        return HostEntry::getURL_Community();
    case ApiType::Mercenary:
        return HostEntry::getURL_Mercenary();
    case ApiType::Job:
        return HostEntry::getURL_Job();
    case ApiType::ServiceHost:
        return ServiceHost::getCurrentHostUrl();
    case ApiType::ServiceState:
        return HostEntry::getURL_ServiceState();
    case ApiType::Character:
        return HostEntry::getURL_Character();
    case ApiType::Party:
        return HostEntry::getURL_Party();
    case ApiType::Item:
        return HostEntry::getURL_Item();
    case ApiType::Account:
        return HostEntry::getURL_Account();
    case ApiType::Ranking:
        return HostEntry::getURL_Ranking();
    case ApiType::PushNotification:
        return HostEntry::getURL_PushNotification();
    case ApiType::Bind:
        return HostEntry::getURL_Bind();
    case ApiType::Auth:
        return HostEntry::getURL_Authentication();
    case ApiType::InAppPurchase:
        return HostEntry::getURL_InAppPurchase();
    case ApiType::RevCode:
        return HostEntry::getURL_RevCode();
    case ApiType::Ad:
        return HostEntry::getURL_Ad();
    case ApiType::UseMockLocationCheck:
        return HostEntry::getURL_UseMockLocationCheck();
    case ApiType::RebateCard:
        return HostEntry::getURL_RebateCard();
    case ApiType::Patch:
        return HostEntry::getURL_Patch();
    case ApiType::Invalid:
        break;
    }
    // Reached for Invalid and for a value outside the enum; callers get an empty string, just as
    // for a missing server.
    return std::string();
}

} // namespace jqv
