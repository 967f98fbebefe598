/*
 * Carries a request id and the outcome of a multiple-protect request as one NetworkObject.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/protect_result.h"

#include <cstdint>

namespace jqv {

// The answer to protecting several items.
class ItemMultipleProtect_Response : public NetworkObject {
public:
    // Autoreleased.
    static ItemMultipleProtect_Response* create()
    {
        return engine::finishCreate(new ItemMultipleProtect_Response(), true);
    }

    // Zero until it is filled in, as create() takes no arguments.
    std::uint32_t requestId{};
    GmClProto::protect_result result;

private:
    ItemMultipleProtect_Response() = default;
    ~ItemMultipleProtect_Response() override = default;
};

} // namespace jqv
