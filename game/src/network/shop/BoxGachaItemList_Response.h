#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/item_result.h"
#include "protocol/shop_gift_avatar/box_gacha_item_groups_t.h"

#include <cstdint>

namespace jqv {

// The item groups of a box gacha, for the gacha operation.
class BoxGachaItemList_Response : public NetworkObject {
public:
    // Autoreleased.
    static BoxGachaItemList_Response* create()
    {
        return engine::finishCreate(new BoxGachaItemList_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::item_result result;
    GmClProto::box_gacha_item_groups_t items;

private:
    BoxGachaItemList_Response() = default;
    ~BoxGachaItemList_Response() override = default;
};

} // namespace jqv
