/*
 * Brings the quest buttons back and then plays the begin telop of the active quest. The buttons do
 * not depend on the telop: they are restored even if the quest has none or has left its progress
 * state. The task ends on the telop's callback, on a stop, or within begin when nothing plays.
 */
#include "hud/task/QuestProgressStartTask.h"

#include "hud/DefaultBackHUD.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/task/BackHudTelop.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestStateProgress.h"

namespace jqv {

QuestProgressStartTask* QuestProgressStartTask::create()
{
    auto* pTask = new QuestProgressStartTask();
    return engine::finishCreate(pTask, pTask->init());
}

QuestProgressStartTask::QuestProgressStartTask() : FieldEffectTask(kPriority)
{
}

bool QuestProgressStartTask::begin()
{
    showQuestHud();
    if (!playBeginTelop()) {
        changeState(kTaskState_End);
        return false;
    }
    return true;
}

void QuestProgressStartTask::showQuestHud()
{
    // Each HUD is tested on its own, so one that is not set up does not keep the other from being
    // restored.
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD& frontHud = *DefaultFrontHUD::getInstance();
        frontHud.informationVisibleShopBtn(true);
        frontHud.informationVisibleCommunityBtn(true);
        frontHud.informationVisibleTrophyBtn(true);
        frontHud.informationVisibleTimerBtn(true, true);
    }
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD& backHud = *DefaultBackHUD::getInstance();
        backHud.openQuestTelop();
        backHud.visibleMenuButton(true);
        backHud.actionEchantIcon();
    }
}

bool QuestProgressStartTask::playBeginTelop()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    auto* pState = pQuest && pQuest->isStateProgress()
                       ? dynamic_cast<QuestStateProgress*>(pQuest->getQuestState())
                       : nullptr;
    // Catches no active quest, a quest in another state and a quest without a telop alike; begin
    // then ends the task.
    if (!pState || !pState->getTelopID().isValid()) {
        return false;
    }
    return back_hud_telop::play(pState->getTelopID().toString(), pState->getSoundID(), makeEndCallback());
}

bool QuestProgressStartTask::stop()
{
    // The telop is cut short and a resume does not bring it back.
    changeState(kTaskState_End);
    return true;
}

bool QuestProgressStartTask::end()
{
    back_hud_telop::remove();
    return true;
}

} // namespace jqv
