/*
 * Shows the stamp window for the active quest while it is in its stamp-reward state, with the
 * constructor naming the event that ends it and the state test yielding null in other states.
 */
#include "hud/task/QuestStampRewardTask.h"

#include "hud/port/QuestWindowsPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

namespace jqv {

QuestStampRewardTask* QuestStampRewardTask::create()
{
    auto* pTask = new QuestStampRewardTask();
    return engine::finishCreate(pTask, pTask->init());
}

QuestStampRewardTask::QuestStampRewardTask() : QuestEventTask(kPriority, kQuestEventStampRewardEnd)
{
}

QuestOne* QuestStampRewardTask::questInState() const
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->isStateStampReward() ? pQuest : nullptr;
}

void QuestStampRewardTask::present(QuestOne& /*quest*/)
{
    FeaturePorts::get<QuestWindowsPort>().createQuestResultStamp();
}

} // namespace jqv
