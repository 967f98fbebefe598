/*
 * Declares the state that keeps the stamp card's clear count and rewards; create fills it through
 * initFrom, and the getters read the stored copies.
 */
#pragma once

#include "quest/QuestRewardRecord.h"
#include "quest/QuestStateBase.h"

#include <vector>

namespace jqv {

class QuestInfoStateStampReward;

// What the quest's stamp card paid (state 10).
class QuestStateStampReward : public QuestStateBase {
public:
    static QuestStateStampReward* create(const QuestInfoStateStampReward* info);

    void initFrom(const QuestInfoStateStampReward* info);
    int getState() const override { return 10; }
    int getClearNum() const { return m_clearNum; }
    const std::vector<QuestRewardRecord>& getReward() const { return m_rewards; }

private:
    QuestStateStampReward() = default;
    ~QuestStateStampReward() override = default;

    int m_clearNum = 0;
    // Empty until initFrom runs; getReward hands out a reference to this member, so a refill
    // changes what its holders see.
    std::vector<QuestRewardRecord> m_rewards;
};

} // namespace jqv
