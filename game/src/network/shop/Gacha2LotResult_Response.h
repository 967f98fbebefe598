/*
 * Bundles the outcome of one gacha draw into a single network object, with two separate result
 * lists. The constructor and destructor are private, so instances come from create() and cannot
 * live on the stack.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/e_GmClGachaLotResult.h"
#include "protocol/shop_gift_avatar/gacha_requested_for.h"
#include "protocol/shop_gift_avatar/gacha_result_list.h"

#include <string>

namespace jqv {

// A gacha draw result, for the gacha operation.
class Gacha2LotResult_Response : public NetworkObject {
public:
    // Autoreleased.
    static Gacha2LotResult_Response* create()
    {
        return engine::finishCreate(new Gacha2LotResult_Response(), true);
    }

    // Has no initializer of its own, unlike gacha_id and effect_kind below, so its starting value
    // is left to the type.
    GmClProto::e_GmClGachaLotResult result_code;
    std::string error_msg;
    GmClProto::gacha_requested_for requested_for;
    int gacha_id{};
    int effect_kind{};
    GmClProto::gacha_result_list results;
    GmClProto::gacha_result_list extra;

private:
    Gacha2LotResult_Response() = default;
    ~Gacha2LotResult_Response() override = default;
};

} // namespace jqv
