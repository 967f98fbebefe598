/*
 * Copies one group record into a prize group and counts its remaining items down by one per draw:
 * from 2 to 1 to 0, then refused.
 */
#include "gacha/BoxGachaItemGroupOne.h"

namespace jqv {

BoxGachaItemGroupOne::BoxGachaItemGroupOne(const GmClProto::box_gacha_item_group_t& group)
    : m_index(group.index), m_maxCount(group.max_), m_remainCount(group.left), m_category(group.category),
      m_order(group.order)
{
    for (const GmClProto::box_gacha_item_t& item : group.item.get()) {
        m_itemIDs.emplace_back(item.item_id);
    }
}

bool BoxGachaItemGroupOne::acquired()
{
    if (m_remainCount <= 0) {
        return false;
    }
    --m_remainCount;
    return true;
}

} // namespace jqv
