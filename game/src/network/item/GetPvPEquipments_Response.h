/*
 * Carries a request id, a result and the equipment set together as one NetworkObject.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/pvp_equipment.h"
#include "protocol/common/item_result.h"

#include <cstdint>

namespace jqv {

// A stored PvP equipment set.
class GetPvPEquipments_Response : public NetworkObject {
public:
    // Autoreleased.
    static GetPvPEquipments_Response* create()
    {
        return engine::finishCreate(new GetPvPEquipments_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::item_result result;
    GmClProto::pvp_equipment equipment;

private:
    GetPvPEquipments_Response() = default;
    // Private like the constructor, so an instance comes from create() and cannot live on the
    // stack.
    ~GetPvPEquipments_Response() override = default;
};

} // namespace jqv
