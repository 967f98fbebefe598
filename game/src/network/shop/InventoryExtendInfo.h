#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The inventory extension offer, for the inventory extension page.
class InventoryExtendInfo : public NetworkObject {
public:
    // Autoreleased.
    static InventoryExtendInfo* create() { return engine::finishCreate(new InventoryExtendInfo(), true); }

    int result{};
    int price{};
    int expand_num{};
    int now_capacity{};
    int expandable_capacity{};

private:
    InventoryExtendInfo() = default;
    ~InventoryExtendInfo() override = default;
};

} // namespace jqv
