/*
 * Holds the request id and the item result of one answer in public fields that start out empty.
 * The private constructor leaves create() as the one way to get an instance.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/item_result.h"

#include <cstdint>

namespace jqv {

// The answer to changing the equipped sixth senses.
class ChangeEquippedSixthSenses_Response : public NetworkObject {
public:
    // Autoreleased.
    static ChangeEquippedSixthSenses_Response* create()
    {
        return engine::finishCreate(new ChangeEquippedSixthSenses_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::item_result result;

private:
    ChangeEquippedSixthSenses_Response() = default;
    ~ChangeEquippedSixthSenses_Response() override = default;
};

} // namespace jqv
