/*
 * Matches the Android variant member for member except for the type of purchaseInfo. The two
 * classes are unrelated beyond their base, so a listener must ask for the right one: a
 * dynamic_cast to the other yields null.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/e_GmUserPointAfterPurchaseResult.h"
#include "protocol/shop_gift_avatar/t_GmClInAppPurchaseInfoForIos.h"

namespace jqv {

// The payment points after an App Store purchase.
class RpcUpdateUserPointAfterPurchaseForIos : public NetworkObject {
public:
    // Autoreleased.
    static RpcUpdateUserPointAfterPurchaseForIos* create()
    {
        return engine::finishCreate(new RpcUpdateUserPointAfterPurchaseForIos(), true);
    }

    GmClProto::e_GmUserPointAfterPurchaseResult result;
    unsigned point{};
    unsigned free_point{};
    GmClProto::t_GmClInAppPurchaseInfoForIos purchaseInfo;

private:
    RpcUpdateUserPointAfterPurchaseForIos() = default;
    ~RpcUpdateUserPointAfterPurchaseForIos() override = default;
};

} // namespace jqv
