/*
 * Converts a source's item data, translating the element through the item port.
 */
#include "quest/QuestRewardSrcItemInfo.h"

#include "protocol/battle_quest/t_QuestRewardSrcItemInfo.h"

namespace jqv {

QuestRewardSrcItemInfo QuestRewardSrcItemInfo::from(const GmClProto::t_QuestRewardSrcItemInfo& info)
{
    // Values are matched by position, so the order must follow the struct's fields.
    return {info.iItemID,
            info.iCount,
            info.iRarity,
            info.iconID,
            FeaturePorts::get<ItemModelPort>().toElementType(info.element.value),
            info.iCategory};
}

} // namespace jqv
