#pragma once

#include "hud/HudServerCommands.h"

namespace jqv {

// The server's commands as the whole game answers them: the HUD's telops and warnings, and the
// platform integration's intent scripts and review prompt. The other commands keep the port's
// defaults until their features exist.
class GameServerCommands final : public HudServerCommands {
public:
    void openApplicationFromLuaFile(const std::string& scriptName, const std::string& parameter) override;
    void showReviewDialog(int reason) override;
};

} // namespace jqv
