/*
 * Carries where an encounter takes place, as area and position, and which symbol it concerns, by
 * uid and by id.
 */
#pragma once

#include "engine/math/Vec2.h"
#include "network/NetworkObject.h"

#include <cstdint>

namespace jqv {

// A party member meeting a field symbol.
class PartyMemberEncount : public NetworkObject {
public:
    // Autoreleased.
    static PartyMemberEncount* create() { return engine::finishCreate(new PartyMemberEncount(), true); }

    std::uint64_t areaUid{};
    engine::Vec2 position;
    std::uint64_t symbolUid{};
    std::uint32_t symbolId{};
    // An int rather than a bool, and 0 until set.
    int battleInRange{};

private:
    PartyMemberEncount() = default;
    ~PartyMemberEncount() override = default;
};

} // namespace jqv
