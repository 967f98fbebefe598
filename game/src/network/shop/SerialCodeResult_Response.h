#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/campaign_code_result.h"

namespace jqv {

// The answer to a campaign code, for the serial code window.
class SerialCodeResult_Response : public NetworkObject {
public:
    // Autoreleased.
    static SerialCodeResult_Response* create()
    {
        return engine::finishCreate(new SerialCodeResult_Response(), true);
    }

    GmClProto::campaign_code_result status;

private:
    SerialCodeResult_Response() = default;
    ~SerialCodeResult_Response() override = default;
};

} // namespace jqv
