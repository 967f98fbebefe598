/*
 * Converts the rewards of a result or stamp reward message into the client's own records, one by
 * one.
 */
#include "quest/QuestRewardRecord.h"

#include "protocol/battle_quest/t_QuestReward.h"
#include "protocol/battle_quest/t_QuestRewardRecord.h"

namespace jqv {

QuestRewardRecord QuestRewardRecord::from(const GmClProto::t_QuestRewardRecord& record)
{
    return {record.kind, record.param, QuestRewardItem::from(record.item_info)};
}

// Keeps the server's order and any duplicates; a reward without records gives an empty vector.
std::vector<QuestRewardRecord> QuestRewardRecord::fromReward(const GmClProto::t_QuestReward& reward)
{
    std::vector<QuestRewardRecord> records;
    for (const auto& record : reward.records.get()) {
        records.push_back(from(record));
    }
    return records;
}

} // namespace jqv
