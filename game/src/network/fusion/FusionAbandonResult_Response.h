/*
 * Groups the three-part outcome of an abandon request, status with its subject and detail, with
 * the items it affected.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/fusion_result.h"
#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"
#include "protocol/item_fusion_garage/t_arrItemInfoOne.h"

#include <cstdint>

namespace jqv {

// The answer to abandoning a fusion result.
class FusionAbandonResult_Response : public NetworkObject {
public:
    // Autoreleased.
    static FusionAbandonResult_Response* create()
    {
        return engine::finishCreate(new FusionAbandonResult_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::fusion_result status;
    GmClProto::fusion_result_subject statusSubject;
    GmClProto::fusion_result_detail statusDetail;
    GmClProto::t_arrItemInfoOne affectedItems;

private:
    // Private so that every instance goes through create(), which hands the new object to
    // engine::finishCreate before a caller sees it.
    FusionAbandonResult_Response() = default;
    ~FusionAbandonResult_Response() override = default;
};

} // namespace jqv
