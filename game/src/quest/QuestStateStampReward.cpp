/*
 * Fills the stamp reward state from its message: the clear count and converted rewards are stored,
 * then the base gets the remaining time.
 */
#include "quest/QuestStateStampReward.h"

#include "network/quest/QuestInfoStateStampReward.h"

namespace jqv {

QuestStateStampReward* QuestStateStampReward::create(const QuestInfoStateStampReward* info)
{
    auto* pState = new QuestStateStampReward();
    pState->initFrom(info);
    return engine::finishCreate(pState, true);
}

void QuestStateStampReward::initFrom(const QuestInfoStateStampReward* info)
{
    m_clearNum = static_cast<int>(info->clear_num);
    // Assigned as a whole, so rewards of an earlier fill are dropped.
    m_rewards = QuestRewardRecord::fromReward(info->reward);
    init(info->remain_time);
}

} // namespace jqv
