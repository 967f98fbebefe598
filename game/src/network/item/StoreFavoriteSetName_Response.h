/*
 * Carries a request id and a favourites status as one NetworkObject, obtained through create()
 * because the constructor is private.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/fav_result.h"

#include <cstdint>

namespace jqv {

// The answer to naming a favourite set.
class StoreFavoriteSetName_Response : public NetworkObject {
public:
    // Autoreleased.
    static StoreFavoriteSetName_Response* create()
    {
        return engine::finishCreate(new StoreFavoriteSetName_Response(), true);
    }

    // Zero until it is filled in after create().
    std::uint32_t requestId{};
    GmClProto::fav_result status;

private:
    StoreFavoriteSetName_Response() = default;
    ~StoreFavoriteSetName_Response() override = default;
};

} // namespace jqv
