/*
 * Decides which items can serve as fusion material for a base item, and which items can be a base
 * at all. The category filters sort materials into grow, skill grow and extend; the skill filters
 * and FilterExtendMaterial then check one material against the base values they were given.
 * FilterExtendBase works the other way round: setupExtendBaseInfoTable walks the working boxes
 * once and keeps the uids of items that have a partner or material, and its operator only looks
 * them up. That list is a snapshot, so it has to be rebuilt when the boxes change.
 */
#include "item/FilterFusion.h"

#include "item/FilterEquipment.h"
#include "item/ItemBoxType.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/port/FusionRarity.h"

#include <algorithm>
#include <unordered_map>

namespace jqv {
namespace {

using item::category::CategoryInfo;
using item::category::CategoryTable;
namespace filter = item::category::filter;

// Items store only a category ID while the predicates take a CategoryInfo, so the lookup is done
// here.
bool categoryPasses(item::category::ID id, const item::category::Predicate& predicate)
{
    return predicate(CategoryTable::findCategory(id));
}

// Both categories valid and of one class: weapons, protectors or accessories.
bool sameClass(item::category::ID material, item::category::ID base)
{
    const CategoryInfo& a = CategoryTable::findCategory(material);
    const CategoryInfo& b = CategoryTable::findCategory(base);
    if (a.getID() == 0 || b.getID() == 0) {
        return false;
    }
    return (filter::Weapon(a) && filter::Weapon(b)) || (filter::Protector(a) && filter::Protector(b)) ||
           (filter::Accessory(a) && filter::Accessory(b));
}

// Compares skill IDs only; the level of the skill plays no part.
bool hasSkill(const ShallowItemInfo& info, const MultiID& id)
{
    return std::any_of(info.skills.begin(), info.skills.end(),
                       [&](const SkillOne& skill) { return skill.skillID == id; });
}

// A kAll material fits every base, others only their own element: kFire fits a kFire base, not a
// kWater one. The rule is one-sided, as a kAll base takes only kAll materials.
bool elementFits(const ShallowItemInfo& info, ItemElementType base)
{
    return info.element == static_cast<std::int32_t>(ItemElementType::kAll) ||
           info.element == static_cast<std::int32_t>(base);
}

bool targetCategoryFits(const ShallowItemInfo& info, item::category::ID base)
{
    const auto& targets = info.fusionTargetCategories;
    // An empty target list means no restriction, not that nothing fits.
    return targets.empty() || std::find(targets.begin(), targets.end(), base) != targets.end();
}

bool canLevelUp(const SkillOne& skill)
{
    // Levels are compared as unsigned, so a negative level would count as a huge one and not pass
    // as low. Skill ID 0 is no skill and cannot grow.
    return static_cast<std::uint32_t>(skill.level) < static_cast<std::uint32_t>(skill.maxLevel) &&
           skill.skillID.getValue() != 0;
}

} // namespace

bool FilterFusionGrowMaterialCategory::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return pInfo && categoryPasses(pInfo->category, filter::FusionMaterialGrow);
}

bool FilterFusionSkillGrowMaterialCategory::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return pInfo && categoryPasses(pInfo->category, filter::FusionMaterialSkillGrow);
}

bool FilterFusionExtendMaterialCategory::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return pInfo && categoryPasses(pInfo->category, filter::FusionMaterialExtend);
}

bool FilterUnFusionSkillGrowMaterialCategory::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // A null info passes here, since the negated filter rejects it.
    return !FilterFusionSkillGrowMaterialCategory()(pInfo);
}

bool FilterFusionMaterialCategory::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return FilterFusionGrowMaterialCategory()(pInfo) || FilterFusionExtendMaterialCategory()(pInfo) ||
           FilterFusionSkillGrowMaterialCategory()(pInfo);
}

bool FilterSkill::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    if (!pInfo) {
        return false;
    }
    return std::any_of(m_skills.begin(), m_skills.end(), [&](const SkillOne& skill) {
        // ID 0 is skipped, or an unset skill of the base would match an unset skill of the item.
        return skill.skillID.getValue() != 0 && hasSkill(*pInfo, skill.skillID);
    });
}

bool FilterSkillLevelUp::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    if (!pInfo) {
        return false;
    }
    // A skill grow material is judged by its targets and restrictions, not by the skills it
    // carries. Any other item must carry a skill that the base can still raise.
    if (FilterFusionSkillGrowMaterialCategory()(pInfo)) {
        return FilterSkillGrowMaterialLevelUp(m_skills, m_baseRarity, m_baseCategory, m_baseElement)(pInfo);
    }
    return std::any_of(m_skills.begin(), m_skills.end(), [&](const SkillOne& skill) {
        return canLevelUp(skill) && hasSkill(*pInfo, skill.skillID);
    });
}

bool FilterSkillGrowMaterialLevelUp::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    if (!pInfo || !FilterFusionSkillGrowMaterialCategory()(pInfo)) {
        return false;
    }
    // One skill has to meet all conditions by itself; they cannot be shared out over several
    // skills.
    return std::any_of(m_skills.begin(), m_skills.end(),
                       [&](const SkillOne& skill) { return fits(*pInfo, skill); });
}

bool FilterSkillGrowMaterialLevelUp::fits(const ShallowItemInfo& info, const SkillOne& skill) const
{
    const auto& targets = info.skillMaterialTargets;
    // The rarity limit is inclusive, the level limit is not: with a level restriction of 10, a
    // base skill at level 9 fits and one at level 10 does not.
    return canLevelUp(skill) && std::find(targets.begin(), targets.end(), skill.slotKind) != targets.end() &&
           m_baseRarity <= info.skillMaterialRarityRestriction &&
           static_cast<std::uint32_t>(skill.level) <
               static_cast<std::uint32_t>(info.skillMaterialLevelRestriction) &&
           elementFits(info, m_baseElement) && targetCategoryFits(info, m_baseCategory) &&
           sameClass(info.category, m_baseCategory);
}

bool FilterExtendMaterial::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    if (!pInfo) {
        return false;
    }
    // An item of the same fusion group is accepted at once, without the rarity, element and step
    // checks below. Group 0 must be excluded, or all items without a group would match each other.
    if (m_baseFusionGroupID != 0 && static_cast<std::uint32_t>(pInfo->fusionGroupID) == m_baseFusionGroupID) {
        return true;
    }
    return isExtendFusionMaterial(pInfo, m_baseRarity, m_baseLevelCapStep, m_baseElement, m_baseCategory);
}

// Static, so that setupExtendBaseInfoTable can test many bases without making a filter for each.
// The material's rarity must be at least that of the base.
bool FilterExtendMaterial::isExtendFusionMaterial(const std::shared_ptr<ShallowItemInfo>& pMaterial,
                                                  int baseRarity, int baseLevelCapStep,
                                                  ItemElementType baseElement,
                                                  item::category::ID baseCategory)
{
    return pMaterial && FilterFusionExtendMaterialCategory()(pMaterial) && pMaterial->rarity >= baseRarity &&
           elementFits(*pMaterial, baseElement) &&
           isExtendStepRestriction(pMaterial, baseRarity, baseLevelCapStep) &&
           targetCategoryFits(*pMaterial, baseCategory) && sameClass(pMaterial->category, baseCategory);
}

bool FilterExtendMaterial::isExtendStepRestriction(const std::shared_ptr<ShallowItemInfo>& pMaterial,
                                                   int baseRarity, int baseLevelCapStep)
{
    if (!pMaterial) {
        return false;
    }
    // 0 allows any base and 1 only rarities without level cap release. From 2 to 4 the highest
    // allowed step is the value minus 2: restriction 3 takes a base at step 1 and refuses step 2.
    // Unknown values refuse.
    switch (pMaterial->extendStepRestriction) {
    case 0:
        return true;
    case 1:
        return !fusion::isLevelCapReleaseRarity(baseRarity);
    case 2:
        return baseLevelCapStep <= 0;
    case 3:
        return baseLevelCapStep <= 1;
    case 4:
        return baseLevelCapStep <= 2;
    default:
        return false;
    }
}

bool FilterExtendBase::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // Needs the sorted list; before it is built, or without an inventory, nothing passes.
    return pInfo && std::binary_search(m_sortedBaseUIDs.begin(), m_sortedBaseUIDs.end(), pInfo->uid);
}

// Works in two passes: the first collects extend materials and counts free group members in the
// inventory box, the second tests each candidate base against both. The passes cannot be merged,
// because a base may come before its partner.
void FilterExtendBase::setupExtendBaseInfoTable()
{
    m_baseUIDs.clear();
    m_sortedBaseUIDs.clear();
    if (!m_pInventory) {
        return;
    }
    const FilterEquiped equiped(kFilterEquipedAny);
    std::vector<std::shared_ptr<ShallowItemInfo>> materials;
    // Free members per fusion group; group 0 is no group and never asked for.
    std::unordered_map<std::int32_t, std::size_t> groups;
    if (const auto pInventoryBox = m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_INVENTORY)) {
        for (const auto& pInfo : pInventoryBox->getInfos()) {
            if (!pInfo) {
                continue;
            }
            // An extend material goes to the materials list and is not counted as a group member.
            if (categoryPasses(pInfo->category, filter::FusionMaterialExtend)) {
                materials.push_back(pInfo);
            } else if (pInfo->fusionGroupID != 0 && !equiped(pInfo)) {
                ++groups[pInfo->fusionGroupID];
            }
        }
    }
    static const e_ItemBoxType kBoxes[] = {
        ITEM_BOX_TYPE_INVENTORY,          ITEM_BOX_TYPE_SHAPE,     ITEM_BOX_TYPE_WEAPON,
        ITEM_BOX_TYPE_PROTECTOR,          ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
        ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};
    for (const e_ItemBoxType type : kBoxes) {
        const auto pBox = m_pInventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        for (const auto& pInfo : pBox->getInfos()) {
            // Skips items without a group, and those of a level cap release rarity past step 1:
            // step 1 is still tested, step 2 is not. For other rarities the step does not matter
            // here.
            if (!pInfo || pInfo->fusionGroupID == 0 ||
                (pInfo->levelCapStep > 1 && fusion::isLevelCapReleaseRarity(pInfo->rarity))) {
                continue;
            }
            const auto group = groups.find(pInfo->fusionGroupID);
            const std::size_t others = group != groups.end() ? group->second : 0;
            // A free item in the inventory was counted in its own group, so it needs a count of 2
            // to have a partner. An equipped one was not counted, so 1 is enough. With two free
            // members each finds the other; a single free member needs a material.
            const std::size_t needed = equiped(pInfo) ? 1 : 2;
            const bool fits = others >= needed ||
                              std::any_of(materials.begin(), materials.end(), [&](const auto& pMaterial) {
                                  return FilterExtendMaterial::isExtendFusionMaterial(
                                      pMaterial, pInfo->rarity, pInfo->levelCapStep,
                                      static_cast<ItemElementType>(pInfo->element), pInfo->category);
                              });
            if (fits) {
                m_baseUIDs.push_back(pInfo->uid);
            }
        }
    }
    // m_baseUIDs keeps the order in which the boxes were walked; the sorted copy exists for the
    // binary search in the operator.
    m_sortedBaseUIDs = m_baseUIDs;
    std::sort(m_sortedBaseUIDs.begin(), m_sortedBaseUIDs.end());
}

} // namespace jqv
