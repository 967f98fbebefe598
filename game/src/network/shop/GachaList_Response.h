#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/t_arrGachaList.h"

namespace jqv {

// The gacha list, for the gacha list window.
class GachaList_Response : public NetworkObject {
public:
    // Autoreleased.
    static GachaList_Response* create() { return engine::finishCreate(new GachaList_Response(), true); }

    GmClProto::t_arrGachaList arrGachaList;

private:
    GachaList_Response() = default;
    ~GachaList_Response() override = default;
};

} // namespace jqv
