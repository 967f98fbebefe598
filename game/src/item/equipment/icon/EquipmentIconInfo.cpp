/*
 * Gathers the values an equipment icon draws, from an item, a fusion's copy or loose values. The
 * other constructors delegate to the long one, so the sex is resolved and the accomplished mark
 * worked out in one place. operator== later tells whether an item still matches the stored values,
 * so it must read and convert them as the constructors do.
 */
#include "item/equipment/icon/EquipmentIconInfo.h"

#include "character/OwnManager.h"
#include "item/FusionItemOne.h"
#include "item/ItemOne.h"
#include "item/ItemRules.h"
#include "item/ItemSrcOne.h"

namespace jqv {

namespace {

// Only kSexMyself is replaced; other values pass through unchecked. Without an OwnManager the
// result is 0, and because it is stored, a player known later does not change it.
int resolveSex(int sex)
{
    if (sex != EquipmentIconInfo::kSexMyself) {
        return sex;
    }
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getPlayerParam().getSex() : 0;
}

// An item without src has icon id 0. Construction and comparison share this helper, so both treat
// such an item alike.
int iconIdOf(const ItemOne& item)
{
    return item.src ? item.src->iconID : 0;
}

item::category::ID categoryOf(const ItemOne& item)
{
    return item.src ? item.src->category : 0;
}

} // namespace

EquipmentIconInfo::EquipmentIconInfo()
    : EquipmentIconInfo(kSexMyself, 0, 0, ItemElementType::kNeutral, 0, 0, 0, 0, 0, {}, {})
{
}

// The skills are used only to work out the accomplished mark and are not kept.
EquipmentIconInfo::EquipmentIconInfo(int sex, int iconId, item::category::ID category,
                                     ItemElementType element, int rarity, int level, int levelCap,
                                     int levelCapStep, unsigned int equipCost,
                                     const std::vector<CoreDetail>& cores,
                                     const std::vector<SkillOne>& skills)
    : m_sex(resolveSex(sex)), m_iconId(iconId), m_category(category), m_element(element), m_rarity(rarity),
      m_level(level), m_levelCap(levelCap), m_levelCapStep(levelCapStep), m_equipCost(equipCost),
      m_cores(cores), m_accomplished(item::isAccomplishedItem(level, levelCap, rarity, category, skills))
{
}

EquipmentIconInfo::EquipmentIconInfo(int sex, const ItemOne& item)
    : EquipmentIconInfo(sex, iconIdOf(item), categoryOf(item),
                        static_cast<ItemElementType>(item.getElement()), item.getRarity(), item.getLevel(),
                        static_cast<int>(item.getLevelCap()), static_cast<int>(item.getLevelCapStep()),
                        item.getEquipCost(), item.getCoreDetails(), item.getSkills())
{
}

EquipmentIconInfo::EquipmentIconInfo(int sex, const FusionItemOne& item)
    : EquipmentIconInfo(sex, item.getIconID(), item.getCategoryId(), item.getElementType(), item.getRarity(),
                        item.getLevel(), item.getLevelCap(), item.getLevelCapStep(),
                        static_cast<unsigned int>(item.getEquipCost()), item.getCoreDetails(),
                        item.getSkills())
{
}

bool EquipmentIconInfo::operator==(const ItemOne& item) const
{
    if (m_iconId != iconIdOf(item) || m_category != categoryOf(item) ||
        static_cast<int>(m_element) != item.getElement() || m_rarity != item.getRarity() ||
        m_level != item.getLevel() || m_levelCap != static_cast<int>(item.getLevelCap()) ||
        m_levelCapStep != static_cast<int>(item.getLevelCapStep()) || m_equipCost != item.getEquipCost()) {
        return false;
    }
    const std::vector<CoreDetail>& cores = item.getCoreDetails();
    if (m_cores.size() != cores.size()) {
        return false;
    }
    // Cores compare position by position, so the same ids in another order count as a change. The
    // size check above keeps the index valid in both lists.
    for (std::size_t i = 0; i < cores.size(); ++i) {
        if (!(m_cores[i].id == cores[i].id)) {
            return false;
        }
    }
    // Skills take part in the comparison only through this mark.
    return m_accomplished == item::isAccomplishedItem(item);
}

} // namespace jqv
