#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/weapon_order_result.h"

namespace jqv {

// The answer to storing the weapon order.
class StoreWeaponOrder_Response : public NetworkObject {
public:
    // Autoreleased.
    static StoreWeaponOrder_Response* create()
    {
        return engine::finishCreate(new StoreWeaponOrder_Response(), true);
    }

    GmClProto::weapon_order_result status;

private:
    StoreWeaponOrder_Response() = default;
    ~StoreWeaponOrder_Response() override = default;
};

} // namespace jqv
