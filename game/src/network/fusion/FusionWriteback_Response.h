/*
 * Reports how a writeback ended through a request id and a status with subject and detail; it has
 * no field for items.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/fusion_result.h"
#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"

#include <cstdint>

namespace jqv {

// The answer to writing a fusion result back.
class FusionWriteback_Response : public NetworkObject {
public:
    // Autoreleased.
    static FusionWriteback_Response* create()
    {
        return engine::finishCreate(new FusionWriteback_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::fusion_result status;
    GmClProto::fusion_result_subject statusSubject;
    GmClProto::fusion_result_detail statusDetail;

private:
    FusionWriteback_Response() = default;
    // Private, so code outside the class can neither delete through this type nor place an
    // instance on the stack.
    ~FusionWriteback_Response() override = default;
};

} // namespace jqv
