/*
 * Converts one reward of a source, leaving its item part to QuestRewardSrcItemInfo.
 */
#include "quest/QuestRewardSrcBase.h"

#include "protocol/battle_quest/t_QuestRewardSrcBase.h"

namespace jqv {

QuestRewardSrcBase QuestRewardSrcBase::from(const GmClProto::t_QuestRewardSrcBase& base)
{
    return {base.kind, base.param, QuestRewardSrcItemInfo::from(base.item_info)};
}

} // namespace jqv
