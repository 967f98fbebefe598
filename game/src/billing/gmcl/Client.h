#pragma once

#include "billing/gmcl/PurchaseInfo.h"

namespace jqv::billing::gmcl {

// The game-server requests of the store road.
class Client {
public:
    // True when C_GMCL_HOOK_IN_APP_PURCHASE_FOR_ANDROID went to the game-server connection; false,
    // sending nothing, without a network manager or its game-server contract.
    static bool sendHookInAppPurchase(const PurchaseInfo& purchase);
    // True when C_GMCL_TW_PAYMENT_POINT_UPDATE, with the publisher login's open id, the Android
    // client type and the access token, went to the game server; false without a contract.
    static bool sendPaymentPointUpdate();
};

} // namespace jqv::billing::gmcl
