/*
 * Pairs a character with two battle point figures, both signed and both zero until filled in.
 */
#pragma once

#include "network/NetworkObject.h"

#include <cstdint>

namespace jqv {

// A character's PvP battle points.
class NotifyPvPBattleRecord : public NetworkObject {
public:
    // Autoreleased.
    static NotifyPvPBattleRecord* create() { return engine::finishCreate(new NotifyPvPBattleRecord(), true); }

    std::uint64_t characterUid{};
    int battlePointNow{};
    int battlePointGain{};

private:
    NotifyPvPBattleRecord() = default;
    // Private, so outside code cannot delete the object through this type.
    ~NotifyPvPBattleRecord() override = default;
};

} // namespace jqv
