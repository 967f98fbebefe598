/*
 * Carries just the outcome of a sale as a NetworkObject, with no request id to match it to a
 * request.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/e_GmClSellResult.h"

namespace jqv {

// The answer to selling items.
class SellItem_Response : public NetworkObject {
public:
    // Autoreleased.
    static SellItem_Response* create() { return engine::finishCreate(new SellItem_Response(), true); }

    GmClProto::e_GmClSellResult result;

private:
    SellItem_Response() = default;
    ~SellItem_Response() override = default;
};

} // namespace jqv
