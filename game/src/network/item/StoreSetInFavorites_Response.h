/*
 * Carries a request id and a favourites status as one NetworkObject, made on the heap by create().
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/fav_result.h"

#include <cstdint>

namespace jqv {

// The answer to storing a favourite set.
class StoreSetInFavorites_Response : public NetworkObject {
public:
    // Autoreleased.
    static StoreSetInFavorites_Response* create()
    {
        return engine::finishCreate(new StoreSetInFavorites_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::fav_result status;

private:
    StoreSetInFavorites_Response() = default;
    // Private, so a local variable of this class does not compile.
    ~StoreSetInFavorites_Response() override = default;
};

} // namespace jqv
