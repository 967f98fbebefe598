/*
 * Pairs a list of sixth sense statuses with the request id and the item result, as public fields
 * without any logic.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/item_result.h"
#include "protocol/item_fusion_garage/sixth_sense_status_list.h"

#include <cstdint>

namespace jqv {

// The statuses of the sixth senses.
class GetSixthSenseStatus_Response : public NetworkObject {
public:
    // Autoreleased.
    static GetSixthSenseStatus_Response* create()
    {
        return engine::finishCreate(new GetSixthSenseStatus_Response(), true);
    }

    std::uint32_t requestId{};
    // Kept apart from statuses, so an empty list does not by itself say that the request failed.
    GmClProto::item_result result;
    GmClProto::sixth_sense_status_list statuses;

private:
    GetSixthSenseStatus_Response() = default;
    ~GetSixthSenseStatus_Response() override = default;
};

} // namespace jqv
