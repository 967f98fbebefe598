#pragma once

#include "quest/QuestRewardSrcItemInfo.h"

namespace GmClProto {
class t_QuestRewardSrcBase;
}

namespace jqv {

// One reward of a reward source.
struct QuestRewardSrcBase {
    int kind = 0;
    int param = 0;
    QuestRewardSrcItemInfo item;

    static QuestRewardSrcBase from(const GmClProto::t_QuestRewardSrcBase& base);
};

} // namespace jqv
