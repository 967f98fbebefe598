/*
 * Pairs a set of sixth senses with the request id and the item result, all filled in after
 * create() returns.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/item_result.h"
#include "protocol/item_fusion_garage/sixth_senses_t.h"

#include <cstdint>

namespace jqv {

// The sixth senses available to the character.
class GetAvalableSixthSenses_Response : public NetworkObject {
public:
    // Autoreleased.
    static GetAvalableSixthSenses_Response* create()
    {
        return engine::finishCreate(new GetAvalableSixthSenses_Response(), true);
    }

    // Value-initialised to 0, so an instance that was never filled has a defined id.
    std::uint32_t requestId{};
    GmClProto::item_result result;
    GmClProto::sixth_senses_t sixthSenses;

private:
    GetAvalableSixthSenses_Response() = default;
    ~GetAvalableSixthSenses_Response() override = default;
};

} // namespace jqv
