#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/item_result.h"
#include "protocol/common/t_ItemInfoOne.h"

#include <cstdint>

namespace jqv {

// The item of a lot core, for the option-attach window.
class LotCore_Response : public NetworkObject {
public:
    // Autoreleased.
    static LotCore_Response* create() { return engine::finishCreate(new LotCore_Response(), true); }

    std::uint32_t requestId{};
    GmClProto::item_result result;
    GmClProto::t_ItemInfoOne item;

private:
    LotCore_Response() = default;
    ~LotCore_Response() override = default;
};

} // namespace jqv
