#pragma once

#include "base/port/FeaturePorts.h"

#include <cstdint>

namespace jqv {

// The own character's versus team for the team chat; without it the player is in no versus match.
class ChatOwnVersusPort {
public:
    static constexpr const char* kName = "ChatOwnVersusPort";

    virtual ~ChatOwnVersusPort() = default;

    // False outside a versus match.
    virtual bool getVersusTeamId(std::uint64_t& teamId) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
};

} // namespace jqv
