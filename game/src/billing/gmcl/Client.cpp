/*
 * Passes purchase and payment-point requests to the game-server contract, which is looked up anew
 * on each call, and returns false when there is none.
 */
#include "billing/gmcl/Client.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"

#include "protocol/shop_gift_avatar/t_GmClInAppPurchaseInfoForAndroid.h"

namespace jqv::billing::gmcl {

bool Client::sendHookInAppPurchase(const PurchaseInfo& purchase)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_HOOK_IN_APP_PURCHASE_FOR_ANDROID(GmClProto::t_GmClInAppPurchaseInfoForAndroid(
        tavol::string(purchase.orderId.c_str()), tavol::string(purchase.productId.c_str())));
    // True means only that the request was handed over; the server's answer is not awaited here.
    return true;
}

bool Client::sendPaymentPointUpdate()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    // The c_str() pointers are used within this one statement, so strings returned by value live
    // long enough.
    pContract->C_GMCL_TW_PAYMENT_POINT_UPDATE(
        queldaWrapper::GetOpenID().c_str(),
        GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
        queldaWrapper::GetAccessToken().c_str());
    return true;
}

} // namespace jqv::billing::gmcl
