#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/t_GiftPageInfo.h"

namespace jqv {

// One page of the gift box, for the gift page window.
class GiftPage_Response : public NetworkObject {
public:
    // Autoreleased.
    static GiftPage_Response* create() { return engine::finishCreate(new GiftPage_Response(), true); }

    GmClProto::t_GiftPageInfo giftPageInfo;

private:
    GiftPage_Response() = default;
    ~GiftPage_Response() override = default;
};

} // namespace jqv
