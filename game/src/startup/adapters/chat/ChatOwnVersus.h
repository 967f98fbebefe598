#pragma once

#include "chat/port/ChatOwnVersusPort.h"

namespace jqv {

// The own character's versus information behind the team chat's port.
class ChatOwnVersus final : public ChatOwnVersusPort {
public:
    bool getVersusTeamId(std::uint64_t& teamId) const override;
};

} // namespace jqv
