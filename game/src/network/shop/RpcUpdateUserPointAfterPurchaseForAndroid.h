/*
 * Packs the purchase result, both point counts and the Android purchase record into one network
 * object. The constructor and destructor are private, so instances come from create() and outside
 * code can neither put one on the stack nor delete it directly.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/e_GmUserPointAfterPurchaseResult.h"
#include "protocol/shop_gift_avatar/t_GmClInAppPurchaseInfoForAndroid.h"

namespace jqv {

// The payment points after a Play purchase, for the in-app purchase singleton.
class RpcUpdateUserPointAfterPurchaseForAndroid : public NetworkObject {
public:
    // Autoreleased.
    static RpcUpdateUserPointAfterPurchaseForAndroid* create()
    {
        return engine::finishCreate(new RpcUpdateUserPointAfterPurchaseForAndroid(), true);
    }

    GmClProto::e_GmUserPointAfterPurchaseResult result;
    unsigned point{};
    unsigned free_point{};
    GmClProto::t_GmClInAppPurchaseInfoForAndroid purchaseInfo;

private:
    RpcUpdateUserPointAfterPurchaseForAndroid() = default;
    ~RpcUpdateUserPointAfterPurchaseForAndroid() override = default;
};

} // namespace jqv
