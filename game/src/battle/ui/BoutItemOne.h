#pragma once

#include "item/category/ID.h"
#include "quest/port/ItemElementType.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace GmClProto {
class t_BattleItemInfo;
}

namespace jqv {

// One item of the player's character in a bout, as the item list announced it.
class BoutItemOne {
public:
    BoutItemOne() = default;
    BoutItemOne(std::uint64_t itemUid, const GmClProto::t_BattleItemInfo& info);

    std::uint64_t getItemUID() const { return m_itemUid; }
    const std::string& getName() const { return m_name; }
    int getRarity() const { return m_rarity; }
    int getIconID() const { return m_iconId; }
    int getPrefix() const { return m_prefix; }
    ItemElementType getElement() const { return m_element; }
    item::category::ID getCategory() const { return m_category; }
    const std::vector<std::int32_t>& getAttachedCores() const { return m_cores; }
    int getLevelCapStep() const { return m_levelCapStep; }
    // The greatest rarity of the attached cores; INT_MIN without one.
    std::int32_t getPrifixRarity() const;

private:
    std::uint64_t m_itemUid = 0;
    std::string m_name;
    int m_rarity = 0;
    int m_iconId = 0;
    int m_prefix = 0;
    ItemElementType m_element{};
    item::category::ID m_category{};
    std::vector<std::int32_t> m_cores;
    int m_levelCapStep = 0;
};

} // namespace jqv
