#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to an inventory extension, for the inventory extension page.
class InventoryExtendResult : public NetworkObject {
public:
    // Autoreleased.
    static InventoryExtendResult* create() { return engine::finishCreate(new InventoryExtendResult(), true); }

    int result{};
    int expand_num{};

private:
    InventoryExtendResult() = default;
    ~InventoryExtendResult() override = default;
};

} // namespace jqv
