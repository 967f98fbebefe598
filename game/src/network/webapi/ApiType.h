#pragma once

#include <cstdint>

namespace jqv::webapi {

// The web service a request goes to; its base URL is looked up when the request is made.
enum class ApiType : std::uint8_t {
    Invalid = 0,
    Chat = 1,
    Friend = 2,
    Clan = 3,
    Community = 4,
    Mercenary = 5,
    Job = 6,
    ServiceHost = 7,
    ServiceState = 8,
    Character = 9,
    Party = 10,
    Item = 11,
    Account = 12,
    Ranking = 13,
    PushNotification = 14,
    Bind = 15,
    Auth = 16,
    InAppPurchase = 17,
    RevCode = 18,
    Ad = 19,
    UseMockLocationCheck = 20,
    RebateCard = 21,
    Patch = 22,
};

enum class RequestType : std::uint8_t {
    GET = 0,
    POST = 1,
};

} // namespace jqv::webapi
