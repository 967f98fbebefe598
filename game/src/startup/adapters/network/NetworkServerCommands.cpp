/*
 * Carries out server commands by calling the browser, the intent maker, the review dialog, the
 * quest manager and the notice manager. Each call is passed on immediately and nothing is stored
 * here. The only answer given back is the active quest's state, which is read afresh on every
 * call.
 */
#include "startup/adapters/network/NetworkServerCommands.h"

#include "base/logging/Log.h"
#include "base/platform/NativeBrowser.h"
#include "character/notice/NoticeManager.h"
#include "platform/android/intent/IntentMaker.h"
#include "platform_hud/ad/ReviewDialog.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

namespace jqv {

void NetworkServerCommands::openUrl(const std::string& url)
{
    nativebrowser::Open(url);
}

void NetworkServerCommands::openApplicationFromLuaFile(const std::string& scriptName,
                                                       const std::string& parameter)
{
    IntentMaker::getInstance()->openApplicationFromLuaFile(scriptName, parameter);
}

void NetworkServerCommands::showReviewDialog(int reason)
{
    ad::ReviewDialog::showReviewDialog(reason);
}

int NetworkServerCommands::getActiveQuestState() const
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    // Callers can't tell a missing quest from one whose state is 0, as both give 0.
    return pQuest ? pQuest->getState() : 0;
}

void NetworkServerCommands::receiveLevelModify(const GmClProto::ObjectUID& ouid, const std::string& name,
                                               int before, int after,
                                               const GmClProto::t_arrLevelModifyExtendEffectID& effects,
                                               int priority)
{
    // The priority goes no further than this log line; the notice manager gets the object, the
    // name, both levels and the effects.
    log::push(log::Character, log::Information, "%s: level %d to %d, shown at priority %d", name.c_str(),
              before, after, priority);
    character::NoticeManager::getInstance().recv(ouid, name, before, after, effects);
}

} // namespace jqv
