/*
 * Groups the two amounts and the list of estimations for a planned fusion with the status, its
 * subject and its detail.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/fusion_estimation_list.h"
#include "protocol/item_fusion_garage/fusion_result.h"
#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"

#include <cstdint>

namespace jqv {

// The estimate of a fusion.
class FusionEstimate_Response : public NetworkObject {
public:
    // Autoreleased.
    static FusionEstimate_Response* create()
    {
        return engine::finishCreate(new FusionEstimate_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::fusion_result status;
    // Both amounts start at 0 and have no flag of their own, so a zero means something only once
    // the object has been filled.
    std::uint32_t polo{};
    std::uint32_t gem{};
    GmClProto::fusion_estimation_list estimations;
    GmClProto::fusion_result_subject statusSubject;
    GmClProto::fusion_result_detail statusDetail;

private:
    FusionEstimate_Response() = default;
    ~FusionEstimate_Response() override = default;
};

} // namespace jqv
