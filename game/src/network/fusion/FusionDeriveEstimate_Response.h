/*
 * Groups what a derive would cost and yield with the three-part status that says whether the
 * estimate can be used.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/derive_estimation.h"
#include "protocol/item_fusion_garage/fusion_result.h"
#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"

#include <cstdint>

namespace jqv {

// The estimate of a derive; the gem count is not kept.
class FusionDeriveEstimate_Response : public NetworkObject {
public:
    // Autoreleased.
    static FusionDeriveEstimate_Response* create()
    {
        return engine::finishCreate(new FusionDeriveEstimate_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::fusion_result status;
    // Starts at 0, so 0 alone does not tell a received value from a field not yet set; read it
    // together with status.
    std::uint32_t polo{};
    GmClProto::derive_estimation deriveEstimation;
    GmClProto::fusion_result_subject statusSubject;
    GmClProto::fusion_result_detail statusDetail;

private:
    FusionDeriveEstimate_Response() = default;
    ~FusionDeriveEstimate_Response() override = default;
};

} // namespace jqv
