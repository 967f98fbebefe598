/*
 * Converts an opened trophy: the base item goes through its own converter, and the opened items
 * are copied as protocol values.
 */
#include "quest/QuestTrophyOpenData.h"

#include "protocol/battle_quest/t_QuestTrophyOpenData.h"

namespace jqv {

QuestTrophyOpenData QuestTrophyOpenData::from(const GmClProto::t_QuestTrophyOpenData& data)
{
    QuestTrophyOpenData converted{QuestTrophyBaseItem::from(data.base_item), {}};
    converted.openItems.assign(data.open_items.get().begin(), data.open_items.get().end());
    return converted;
}

} // namespace jqv
