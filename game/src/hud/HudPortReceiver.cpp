/*
 * Turns calls from the network side into HUD actions without keeping any state: skits and level
 * changes are built into tasks and queued, the rest goes straight to the class in charge.
 */
#include "hud/HudPortReceiver.h"

#include "base/object/CCMakeShared.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyPool.h"
#include "hud/VoyageMgr.h"
#include "hud/deposit/DepositBonusTable.h"
#include "hud/task/CharacterModifyEffectTask.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/SkitEventSceneTask.h"
#include "network/quest/QuestChapterOpenInfo.h"

namespace jqv {

void HudPortReceiver::addMessage(const std::string& message, int notifyKind)
{
    NotifyPool::addMessage(message, notifyKind);
}

void HudPortReceiver::addSkitEventSceneTask(const std::string& fileName)
{
    FieldEffectController::addTask(cc_make_shared(SkitEventSceneTask::create(fileName, nullptr)));
}

void HudPortReceiver::addCharacterModifyEffectTask(const GmClProto::ObjectUID& ouid, const std::string& name,
                                                   int before, int after,
                                                   const GmClProto::t_arrLevelModifyExtendEffectID& effects,
                                                   int priority)
{
    // create takes the priority first, while this method takes it last; priority, before and after
    // are all ints, so the compiler would not notice a swap.
    FieldEffectController::addTask(
        cc_make_shared(CharacterModifyEffectTask::create(priority, ouid, name, before, after, effects)));
}

void HudPortReceiver::openQuestChapterList(QuestChapterOpenInfo* pInfo)
{
    // Without a front HUD the request is dropped, not kept for later.
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance()) {
        pHud->openQuestChapterList(pInfo);
    }
}

void HudPortReceiver::recvVoyageStayTime(int startTimeHigh, int startTimeLow, int endTimeHigh, int endTimeLow,
                                         bool isDuringTheStay)
{
    // Both times stay split into high and low ints; nothing is joined or checked on the way.
    VoyageMgr::recvVoyageStayTime(startTimeHigh, startTimeLow, endTimeHigh, endTimeLow, isDuringTheStay);
}

void HudPortReceiver::setTable(const GmClProto::t_GmDepositBonusRows& rows)
{
    DepositBonusTable::getInstance()->setTable(rows);
}

} // namespace jqv
