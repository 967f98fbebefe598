/*
 * Converts a paid item from its protocol form, joining the two uid halves into one 64-bit number.
 */
#include "quest/QuestRewardItem.h"

#include "protocol/battle_quest/t_QuestRewardItem.h"

namespace jqv {

QuestRewardItem QuestRewardItem::from(const GmClProto::t_QuestRewardItem& item)
{
    // Going through uint32_t stops a negative half from spreading its sign: low -1 and high 2 give
    // 12884901887.
    const std::uint64_t low = static_cast<std::uint32_t>(item.item_uid.low);
    const std::uint64_t high = static_cast<std::uint32_t>(item.item_uid.high);
    return {item.item_id,
            item.item_cnt,
            low | (high << 32U),
            item.send_gift,
            item.icon_id,
            item.rarelity,
            FeaturePorts::get<ItemModelPort>().toElementType(item.element.value),
            item.category,
            item.from_item_rarelity,
            item.from_item_icon_id};
}

} // namespace jqv
