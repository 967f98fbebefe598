/*
 * Bundles the result code of a PvP challenge with the uids of the area and the opponent.
 */
#pragma once

#include "network/NetworkObject.h"

#include <cstdint>

namespace jqv {

// The answer to challenging another player.
class PvPBattleEntry_Response : public NetworkObject {
public:
    // Autoreleased.
    static PvPBattleEntry_Response* create()
    {
        return engine::finishCreate(new PvPBattleEntry_Response(), true);
    }

    // The uids and the result stay zero until the message is filled.
    std::uint64_t areaUid{};
    std::uint64_t opponentUid{};
    int result{};

private:
    PvPBattleEntry_Response() = default;
    ~PvPBattleEntry_Response() override = default;
};

} // namespace jqv
