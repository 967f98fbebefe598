#pragma once

#include "billing/gmcl/PurchaseInfo.h"

namespace jqv {
class NetworkObject;
}

namespace jqv::billing::gmcl {

// The game server's point balances after a store purchase.
struct UserPointInfo {
    // The values of e_GmUserPointAfterPurchaseResult.
    enum Result : int { kSuccess = 0, kFailure = 1, kFailureAlreadyProcessed = 2 };

    // The point-update message's values; a null object or one of another kind gives kFailure, 0
    // points and empty ids.
    static UserPointInfo from(NetworkObject* pObject);

    int result = kFailure;
    unsigned point = 0;
    unsigned freePoint = 0;
    PurchaseInfo purchase;
};

} // namespace jqv::billing::gmcl
