/*
 * Fills the snapshot by copying display values from an item and its master record. The constructor
 * only forwards to applyInfo, so a new snapshot and a refreshed one get their values the same way.
 */
#include "item/FusionItemOne.h"

#include "item/ItemOne.h"

namespace jqv {

FusionItemOne::FusionItemOne(const ItemOne& item)
{
    applyInfo(item);
}

void FusionItemOne::applyInfo(const ItemOne& item)
{
    // An item without a master record falls back to this default one, so the src fields below need
    // no null checks. The reference may point at this local because its values are copied into
    // members before the method returns.
    const ItemSrcOne emptySrc;
    const ItemSrcOne& src = item.src ? *item.src : emptySrc;
    m_iconID = src.iconID;
    m_categoryId = src.category;
    m_elementType = static_cast<ItemElementType>(src.element);
    m_rarity = src.rarity;
    m_coreDetails = item.getCoreDetails();
    m_coreInfo = item.coreInfo;
    m_potentialPowerTable = src.potentialPowerTable;
    m_level = item.getLevel();
    m_levelCap = static_cast<int>(item.getLevelCap());
    m_levelCapStep = static_cast<int>(item.getLevelCapStep());
    m_equipCost = static_cast<int>(src.cost);
    m_exp = static_cast<int>(item.getExp());
    m_expRequiredNext = static_cast<int>(item.getNextLevelRequiredExp());
    m_absoluteExp = static_cast<int>(item.getAbsoluteExp());
    m_status = item.getStatus();
    m_skills = item.getSkills();
    m_nativeSkills = item.getNativeSkills();
    m_distributableSkills = item.getDistributableSkills();
    m_rewritableSkills = item.getRewritableSkills();
}

} // namespace jqv
