/*
 * Copies one item from a battle protocol message into the game's own types, keeping of each
 * attached core only its rarity, from which the greatest can be asked.
 */
#include "battle/ui/BoutItemOne.h"

#include "item/NetworkClient.h"

#include "protocol/battle_quest.h"

#include <algorithm>

namespace jqv {

BoutItemOne::BoutItemOne(std::uint64_t itemUid, const GmClProto::t_BattleItemInfo& info)
    : m_itemUid(itemUid), m_name(info.strItemName.begin(), info.strItemName.end()), m_rarity(info.iRarity),
      m_iconId(info.iconID), m_prefix(info.iPrefix),
      m_element(item::NetworkClient::toElementType(info.element)),
      m_category(static_cast<item::category::ID>(info.iCategory)),
      m_levelCapStep(static_cast<int>(info.uLevelCapStep))
{
    for (const GmClProto::t_BattleItemAttachCoreInfo& core : info.arrBattleItemAttachCoreInfo.get()) {
        m_cores.push_back(core.iRarelity);
    }
}

std::int32_t BoutItemOne::getPrifixRarity() const
{
    // max_element of an empty list gives its end, which must not be dereferenced; rarities 2, 5
    // and 3 give 5.
    if (m_cores.empty()) {
        return INT_MIN;
    }
    return *std::max_element(m_cores.begin(), m_cores.end());
}

} // namespace jqv
