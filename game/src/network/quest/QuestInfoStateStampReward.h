/*
 * Message object for the stamp reward: the quest, the time left, a clear count and the reward.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestReward.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// The active quest's stamp reward.
class QuestInfoStateStampReward : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateStampReward* create()
    {
        return engine::finishCreate(new QuestInfoStateStampReward(), true);
    }

    GmClProto::t_QuestUID uid;
    unsigned remain_time{};
    unsigned clear_num{};
    // The same reward type as in QuestInfoStateResult, so code that reads one can read both.
    GmClProto::t_QuestReward reward;

private:
    QuestInfoStateStampReward() = default;
    ~QuestInfoStateStampReward() override = default;
};

} // namespace jqv
