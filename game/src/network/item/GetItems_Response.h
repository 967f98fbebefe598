#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/item_result.h"
#include "protocol/item_fusion_garage/imaginary_items_with_result.h"

#include <cstdint>

namespace jqv {

// Item descriptions fetched by id, for the imaginary-item requester and cache.
class GetItems_Response : public NetworkObject {
public:
    // Autoreleased.
    static GetItems_Response* create() { return engine::finishCreate(new GetItems_Response(), true); }

    std::uint32_t requestId{};
    GmClProto::item_result result;
    GmClProto::imaginary_items_with_result items;

private:
    GetItems_Response() = default;
    ~GetItems_Response() override = default;
};

} // namespace jqv
