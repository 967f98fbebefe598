#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/e_GmClGiftReceiveKind.h"
#include "protocol/shop_gift_avatar/e_GmClGiftResultCode.h"
#include "protocol/shop_gift_avatar/t_GiftUID.h"

namespace jqv {

// The answer to accepting one gift, for the gift page window.
class GiftAcceptResult_Response : public NetworkObject {
public:
    // Autoreleased.
    static GiftAcceptResult_Response* create()
    {
        return engine::finishCreate(new GiftAcceptResult_Response(), true);
    }

    GmClProto::t_GiftUID giftUID;
    GmClProto::e_GmClGiftReceiveKind giftReceiveKind;
    GmClProto::e_GmClGiftResultCode iResult;

private:
    GiftAcceptResult_Response() = default;
    ~GiftAcceptResult_Response() override = default;
};

} // namespace jqv
