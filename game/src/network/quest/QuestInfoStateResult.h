/*
 * Message object for the quest's outcome: the time left, a reason, a clear count, the reward and
 * an information text.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestReward.h"
#include "protocol/battle_quest/t_QuestUID.h"

#include <string>

namespace jqv {

// The active quest's result and reward.
class QuestInfoStateResult : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateResult* create() { return engine::finishCreate(new QuestInfoStateResult(), true); }

    GmClProto::t_QuestUID uid;
    unsigned remain_time{};
    // 0 until filled in, so it cannot show by itself that a reason was received.
    int reason{};
    unsigned clear_num{};
    GmClProto::t_QuestReward reward;
    std::string info;

private:
    QuestInfoStateResult() = default;
    ~QuestInfoStateResult() override = default;
};

} // namespace jqv
