/*
 * Copies the point-update message into a plain struct that no longer depends on the network
 * object.
 */
#include "billing/gmcl/UserPointInfo.h"

#include "network/shop/RpcUpdateUserPointAfterPurchaseForAndroid.h"

namespace jqv::billing::gmcl {

UserPointInfo UserPointInfo::from(NetworkObject* pObject)
{
    // dynamic_cast gives null for a null pointer as well as for another message type, so one test
    // covers both.
    const auto* pUpdate = dynamic_cast<const RpcUpdateUserPointAfterPurchaseForAndroid*>(pObject);
    if (!pUpdate) {
        return UserPointInfo();
    }
    UserPointInfo info;
    info.result = pUpdate->result.value;
    info.point = pUpdate->point;
    info.freePoint = pUpdate->free_point;
    info.purchase.orderId = pUpdate->purchaseInfo.orderId.c_str();
    info.purchase.productId = pUpdate->purchaseInfo.productId.c_str();
    return info;
}

} // namespace jqv::billing::gmcl
