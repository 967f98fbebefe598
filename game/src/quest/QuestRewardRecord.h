#pragma once

#include "quest/QuestRewardItem.h"

#include <vector>

namespace GmClProto {
class t_QuestRewardRecord;
class t_QuestReward;
} // namespace GmClProto

namespace jqv {

// One reward a result or stamp reward state pays.
struct QuestRewardRecord {
    int kind = 0;
    int param = 0;
    QuestRewardItem item;

    static QuestRewardRecord from(const GmClProto::t_QuestRewardRecord& record);
    static std::vector<QuestRewardRecord> fromReward(const GmClProto::t_QuestReward& reward);
};

} // namespace jqv
