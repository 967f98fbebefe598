#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/fav_result.h"

#include <cstdint>
#include <vector>

namespace jqv {

// The answer to equipping a favourite set, with the item uids that could not be equipped in the received
// order.
class EquipSetInFavorites_Response : public NetworkObject {
public:
    // Autoreleased.
    static EquipSetInFavorites_Response* create()
    {
        return engine::finishCreate(new EquipSetInFavorites_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::fav_result status;
    std::vector<std::uint64_t> failedItems;

private:
    EquipSetInFavorites_Response() = default;
    ~EquipSetInFavorites_Response() override = default;
};

} // namespace jqv
