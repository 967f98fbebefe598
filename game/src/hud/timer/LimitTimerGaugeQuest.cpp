/*
 * Reads the rest and play time of the active quest's progress state for the base gauge. The state
 * is looked up again on each call, so no pointer to a quest is kept that could outlive it.
 */
#include "hud/timer/LimitTimerGaugeQuest.h"

#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestStateProgress.h"

namespace jqv {

namespace {

// Null without an active quest, in another state, or when the state object is not a
// QuestStateProgress; the callers then fall back to a rest of 0 and a full circle.
const QuestStateProgress* activeProgress()
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->isStateProgress()
               ? dynamic_cast<const QuestStateProgress*>(pQuest->getQuestState())
               : nullptr;
}

} // namespace

LimitTimerGaugeQuest* LimitTimerGaugeQuest::create()
{
    auto* pGauge = new LimitTimerGaugeQuest();
    return engine::finishCreate(pGauge, pGauge->init());
}

int LimitTimerGaugeQuest::getTimerAngle() const
{
    const QuestStateProgress* pProgress = activeProgress();
    return pProgress ? angleOf(pProgress->getRestTime(), pProgress->getPlayTime()) : kFullAngle;
}

std::int64_t LimitTimerGaugeQuest::getTimerRest() const
{
    const QuestStateProgress* pProgress = activeProgress();
    return pProgress ? pProgress->getRestTime() : 0;
}

} // namespace jqv
