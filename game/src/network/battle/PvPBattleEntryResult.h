/*
 * Reports a challenge's result code along with two uids, one of them the requester's.
 */
#pragma once

#include "network/NetworkObject.h"

#include <cstdint>

namespace jqv {

// The outcome of a PvP challenge.
class PvPBattleEntryResult : public NetworkObject {
public:
    // Autoreleased.
    static PvPBattleEntryResult* create() { return engine::finishCreate(new PvPBattleEntryResult(), true); }

    std::uint64_t objectUid{};
    std::uint64_t requesterUid{};
    // Starts at 0, so an unfilled result cannot be told from code 0.
    int result{};

private:
    PvPBattleEntryResult() = default;
    ~PvPBattleEntryResult() override = default;
};

} // namespace jqv
