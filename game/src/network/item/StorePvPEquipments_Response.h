#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/item_result.h"

#include <cstdint>

namespace jqv {

// The answer to storing a PvP equipment set.
class StorePvPEquipments_Response : public NetworkObject {
public:
    // Autoreleased.
    static StorePvPEquipments_Response* create()
    {
        return engine::finishCreate(new StorePvPEquipments_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::item_result result;

private:
    StorePvPEquipments_Response() = default;
    ~StorePvPEquipments_Response() override = default;
};

} // namespace jqv
