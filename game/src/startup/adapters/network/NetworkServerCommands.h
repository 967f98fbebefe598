#pragma once

#include "hud/HudServerCommands.h"

namespace jqv {

// The server's commands as the whole game answers them: the HUD's telops and warnings, the
// platform integration's browser, intent scripts and review prompt, and the quest model's state for
// the level changes.
class NetworkServerCommands final : public HudServerCommands {
public:
    // In the device's browser; the browser itself refuses anything but http and https.
    void openUrl(const std::string& url) override;
    void openApplicationFromLuaFile(const std::string& scriptName, const std::string& parameter) override;
    void showReviewDialog(int reason) override;
    // The active quest's state; 0 without an active quest.
    int getActiveQuestState() const override;
    // Logs the level change and parks it with the characters' notices until its presentation plays it.
    void receiveLevelModify(const GmClProto::ObjectUID& ouid, const std::string& name, int before, int after,
                            const GmClProto::t_arrLevelModifyExtendEffectID& effects, int priority) override;
};

} // namespace jqv
