/*
 * Converts a protocol trophy item by positional initialization, so the values must stay in the
 * order of the struct's fields.
 */
#include "quest/QuestTrophyBaseItem.h"

#include "protocol/battle_quest/t_QuestTrophyBaseItem.h"

namespace jqv {

QuestTrophyBaseItem QuestTrophyBaseItem::from(const GmClProto::t_QuestTrophyBaseItem& item)
{
    return {item.kind,    item.item_id,  std::string(item.item_name.begin(), item.item_name.end()),
            item.icon_id, item.rarelity, item.item_cnt,
            item.collect};
}

} // namespace jqv
