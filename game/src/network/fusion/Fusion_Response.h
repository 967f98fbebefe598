/*
 * Pairs the list of resulting items with the request id and the status, subject and detail of the
 * operation that made them.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/item_fusion_garage/detailed_item_list.h"
#include "protocol/item_fusion_garage/fusion_result.h"
#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"

#include <cstdint>

namespace jqv {

// The items resulting from a fusion or a derive.
class Fusion_Response : public NetworkObject {
public:
    // Autoreleased.
    static Fusion_Response* create() { return engine::finishCreate(new Fusion_Response(), true); }

    std::uint32_t requestId{};
    // Read this before items: the list is a separate field, and nothing in this class ties its
    // content to the outcome.
    GmClProto::fusion_result status;
    GmClProto::detailed_item_list items;
    GmClProto::fusion_result_subject statusSubject;
    GmClProto::fusion_result_detail statusDetail;

private:
    Fusion_Response() = default;
    ~Fusion_Response() override = default;
};

} // namespace jqv
