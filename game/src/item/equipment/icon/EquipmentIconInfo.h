#pragma once

#include "item/CoreDetail.h"
#include "item/ItemElement.h"
#include "item/SkillOne.h"
#include "item/category/ID.h"

#include <climits>
#include <vector>

namespace jqv {

class FusionItemOne;
class ItemOne;

// What an equipment icon draws of an item, detached from where the item comes from.
class EquipmentIconInfo {
public:
    // Given to a constructor, stands for the own character's sex, which is stored instead.
    static constexpr int kSexMyself = INT_MAX;

    EquipmentIconInfo();
    EquipmentIconInfo(int sex, int iconId, item::category::ID category, ItemElementType element, int rarity,
                      int level, int levelCap, int levelCapStep, unsigned int equipCost,
                      const std::vector<CoreDetail>& cores, const std::vector<SkillOne>& skills);
    EquipmentIconInfo(int sex, const ItemOne& item);
    // The copy a fusion keeps of its item, drawn with the same values as the item itself.
    EquipmentIconInfo(int sex, const FusionItemOne& item);

    // true when everything an icon shows of the item is unchanged: the cores compare by item id only;
    // the sex and the skills are not compared.
    bool operator==(const ItemOne& item) const;

    int getSex() const { return m_sex; }
    int getIconID() const { return m_iconId; }
    item::category::ID getCategoryID() const { return m_category; }
    ItemElementType getElement() const { return m_element; }
    int getRarity() const { return m_rarity; }
    int getLevel() const { return m_level; }
    int getLevelCap() const { return m_levelCap; }
    int getLevelCapStep() const { return m_levelCapStep; }
    unsigned int getEquipCost() const { return m_equipCost; }
    const std::vector<CoreDetail>& getCoreDetails() const { return m_cores; }
    bool isAccomplished() const { return m_accomplished; }

private:
    int m_sex;
    int m_iconId;
    item::category::ID m_category;
    ItemElementType m_element;
    int m_rarity;
    int m_level;
    int m_levelCap;
    int m_levelCapStep;
    unsigned int m_equipCost;
    std::vector<CoreDetail> m_cores;
    bool m_accomplished;
};

} // namespace jqv
