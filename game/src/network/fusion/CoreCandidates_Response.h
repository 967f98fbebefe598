/*
 * Holds one block of a candidate listing: its place in the sequence, the table type and the names,
 * next to the request id and result.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/item_result.h"
#include "protocol/item_fusion_garage/core_names.h"
#include "protocol/item_fusion_garage/lotcore_table_t.h"

#include <cstdint>

namespace jqv {

// One block of the core candidates.
class CoreCandidates_Response : public NetworkObject {
public:
    // Autoreleased.
    static CoreCandidates_Response* create()
    {
        return engine::finishCreate(new CoreCandidates_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::item_result result;
    // Starts at 0 together with max, so an object not yet filled reads as 0 of 0.
    std::uint32_t index{};
    std::uint32_t max{};
    GmClProto::lotcore_table_t tableType;
    GmClProto::core_names names;

private:
    CoreCandidates_Response() = default;
    ~CoreCandidates_Response() override = default;
};

} // namespace jqv
