#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/e_GmClGiftResultCode.h"
#include "protocol/shop_gift_avatar/t_arrGiftAcceptInfoList.h"

namespace jqv {

// The answer to accepting or selling several gifts, for the gift page window.
class GiftMultipleAcceptResult_Response : public NetworkObject {
public:
    // Autoreleased.
    static GiftMultipleAcceptResult_Response* create()
    {
        return engine::finishCreate(new GiftMultipleAcceptResult_Response(), true);
    }

    GmClProto::t_arrGiftAcceptInfoList arrGiftAcceptInfoList;
    GmClProto::e_GmClGiftResultCode iResult;

private:
    GiftMultipleAcceptResult_Response() = default;
    ~GiftMultipleAcceptResult_Response() override = default;
};

} // namespace jqv
