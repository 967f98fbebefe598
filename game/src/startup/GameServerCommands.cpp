/*
 * Answers the server's commands by handing each one on at once, the intent script and the review
 * prompt to the platform classes, a level change to both the HUD and the notices.
 */
#include "startup/GameServerCommands.h"

#include "character/notice/NoticeManager.h"
#include "platform/android/ad/ReviewDialog.h"
#include "platform/android/intent/IntentMaker.h"

namespace jqv {

void GameServerCommands::openApplicationFromLuaFile(const std::string& scriptName,
                                                    const std::string& parameter)
{
    IntentMaker::getInstance()->openApplicationFromLuaFile(scriptName, parameter);
}

void GameServerCommands::showReviewDialog(int reason)
{
    ad::ReviewDialog::showReviewDialog(reason);
}

void GameServerCommands::receiveLevelModify(const GmClProto::ObjectUID& ouid, const std::string& name,
                                            int before, int after,
                                            const GmClProto::t_arrLevelModifyExtendEffectID& effects,
                                            int priority)
{
    // This override replaces the HUD's answer, so the base is called by name; without it the HUD
    // would miss the change. The notices don't get the priority.
    HudServerCommands::receiveLevelModify(ouid, name, before, after, effects, priority);
    character::NoticeManager::getInstance().recv(ouid, name, before, after, effects);
}

} // namespace jqv
