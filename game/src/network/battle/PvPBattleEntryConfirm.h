/*
 * Holds who asked for a PvP battle and the time value that belongs to the request.
 */
#pragma once

#include "network/NetworkObject.h"

#include <cstdint>

namespace jqv {

// Another player's challenge, to be confirmed.
class PvPBattleEntryConfirm : public NetworkObject {
public:
    // Autoreleased.
    static PvPBattleEntryConfirm* create() { return engine::finishCreate(new PvPBattleEntryConfirm(), true); }

    std::uint64_t requesterUid{};
    std::uint64_t encounterRequestTime{};

private:
    // Keeps construction inside create(), which returns the object autoreleased.
    PvPBattleEntryConfirm() = default;
    ~PvPBattleEntryConfirm() override = default;
};

} // namespace jqv
