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
    // Parks the level change with the characters' notices until its presentation plays it.
    void receiveLevelModify(const GmClProto::ObjectUID& ouid, const std::string& name, int before, int after,
                            const GmClProto::t_arrLevelModifyExtendEffectID& effects, int priority) override;
};

} // namespace jqv
