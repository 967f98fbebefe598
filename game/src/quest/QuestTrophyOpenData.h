#pragma once

#include "quest/QuestTrophyBaseItem.h"

#include "protocol/battle_quest/t_QuestTrophyOpenItem.h"

#include <vector>

namespace GmClProto {
class t_QuestTrophyOpenData;
}

namespace jqv {

// One trophy of the result trophy state with the items opened from it.
struct QuestTrophyOpenData {
    QuestTrophyBaseItem base;
    std::vector<GmClProto::t_QuestTrophyOpenItem> openItems;

    static QuestTrophyOpenData from(const GmClProto::t_QuestTrophyOpenData& data);
};

} // namespace jqv
