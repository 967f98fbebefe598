/*
 * Decides which items may serve as materials for a base item, what a chosen set would do for it,
 * and which items an automatic choice should offer. The functions keep no state: uids are resolved
 * through findItem, and the resulting infos are run through item filters or compared directly.
 * Whether the base has reached its level cap is the main switch, because from then on a material
 * has to raise a skill to be of use. A missing base gives a null, zero, false or empty result, or
 * leaves the order alone.
 */
#include "item_fusion/grow/FusionGrowMaterialRules.h"

#include "item/FilterEquipment.h"
#include "item/FilterFusion.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/FilterParam.h"
#include "item/ItemFilterInfoTable.h"
#include "item/ItemSorts.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/FusionRules.h"

#include <algorithm>
#include <limits>

namespace jqv::fusion::grow {
namespace {

using Filter = ItemFilterInfoTable;

// The skills are passed apart from the base so that skillGrowMark can ask about its native and its
// distributable skills separately, with rarity, element and category unchanged.
FilterParam baseParam(const ShallowItemInfo& base, std::vector<SkillOne> skills)
{
    return FilterParam(std::move(skills), 0, nullptr, 0, base.rarity,
                       static_cast<ItemElementType>(base.element), {base.category}, 0, kFilterEquipedAny);
}

std::shared_ptr<FilterBase> filterOf(Filter::FilterType type, const FilterParam& param)
{
    return Filter::getFunc(type, param);
}

// For filter types that are asked without a base; the parameter is filled with empty and zero
// values.
std::shared_ptr<FilterBase> filterOf(Filter::FilterType type)
{
    return filterOf(
        type, FilterParam({}, 0, nullptr, 0, 0, static_cast<ItemElementType>(0), {}, 0, kFilterEquipedAny));
}

std::shared_ptr<FilterBase> both(std::shared_ptr<FilterBase> pLeft, std::shared_ptr<FilterBase> pRight)
{
    return std::make_shared<FilterLogicalAnd>(std::move(pLeft), std::move(pRight));
}

bool isAtLevelCap(const ShallowItemInfo& item)
{
    return item.level >= item.levelCap;
}

// A ratio of 1 or more counts as certain, anything below as a chance.
bool isSureMaterial(const ShallowItemInfo& material)
{
    return material.skillMaterialLevelingRatio >= 1;
}

// Keeps the order of the selection and drops uids that cannot be found, so the result can be
// shorter than the selection but holds no null. A uid listed twice appears twice.
std::vector<InfoPtr> selectedItems(const WorkingItemInventory* pInventory,
                                   const std::vector<uidItemUID>& selection)
{
    std::vector<InfoPtr> items;
    items.reserve(selection.size());
    for (const uidItemUID uid : selection) {
        if (InfoPtr pInfo = findItem(pInventory, uid)) {
            items.push_back(std::move(pInfo));
        }
    }
    return items;
}

bool targets(const ShallowItemInfo& material, SkillSlotKind kind)
{
    const auto& kinds = material.skillMaterialTargets;
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Compares skill ids and ignores levels. Invalid ids are ruled out first, otherwise two empty
// slots could count as a shared skill.
bool carriesSkillOf(const ShallowItemInfo& item, const std::vector<SkillOne>& skills)
{
    return std::any_of(item.skills.begin(), item.skills.end(), [&skills](const SkillOne& own) {
        return own.skillID.isValid() &&
               std::any_of(skills.begin(), skills.end(),
                           [&own](const SkillOne& skill) { return skill.skillID == own.skillID; });
    });
}

} // namespace

InfoPtr findItem(const WorkingItemInventory* pInventory, uidItemUID uid)
{
    return pInventory ? pInventory->findItemInfo(getSearchBoxTypes(), uid) : nullptr;
}

// Items must be unprotected and unequipped in every case. At the level cap they must also raise a
// skill of the base. Below it, an item outside the skill material category passes whatever its
// skills, while a skill material still has to raise one. Without a base the result is a null
// pointer, which the caller must check before use.
std::shared_ptr<FilterBase> grayScaleFilter(const InfoPtr& pBase)
{
    if (!pBase) {
        return nullptr;
    }
    const std::shared_ptr<FilterBase> pFree =
        both(filterOf(Filter::kUnProtected), filterOf(Filter::kUnEquiped));
    const FilterParam param = baseParam(*pBase, pBase->skills);
    if (isAtLevelCap(*pBase)) {
        return both(pFree, filterOf(Filter::kSkillLevelUp, param));
    }
    return both(pFree,
                std::make_shared<FilterLogicalOr>(filterOf(Filter::kUnFusionSkillGrowMaterialCategory),
                                                  both(filterOf(Filter::kFusionSkillGrowMaterialCategory),
                                                       filterOf(Filter::kSkillGrowMaterialLevelUp, param))));
}

// Collects bits over the whole selection; one material can set a native and a distributable bit at
// once. An empty selection, or one in which no uid is found, gives 0.
int skillGrowMark(const WorkingItemInventory* pInventory, uidItemUID base,
                  const std::vector<uidItemUID>& selection)
{
    const InfoPtr pBase = findItem(pInventory, base);
    if (!pBase || selection.empty()) {
        return 0;
    }
    const std::shared_ptr<FilterBase> pNative =
        filterOf(Filter::kSkillLevelUp, baseParam(*pBase, pBase->nativeSkills));
    const std::shared_ptr<FilterBase> pDistributable =
        filterOf(Filter::kSkillLevelUp, baseParam(*pBase, pBase->distributableSkills));
    int bits = 0;
    for (const InfoPtr& pMaterial : selectedItems(pInventory, selection)) {
        const bool sure = isSureMaterial(*pMaterial);
        if ((*pNative)(pMaterial)) {
            bits |= sure ? kNativeDecided : kNativeChance;
        }
        if ((*pDistributable)(pMaterial)) {
            bits |= sure ? kDistributableDecided : kDistributableChance;
        }
    }
    // Certainty replaces chance within the same kind: one sure and one uncertain material for
    // native skills leave only kNativeDecided. The two kinds do not affect each other.
    if ((bits & kDistributableDecided) != 0) {
        bits &= ~kDistributableChance;
    }
    if ((bits & kNativeDecided) != 0) {
        bits &= ~kNativeChance;
    }
    return bits;
}

// One material whose rarity has a row with a rate above 1 is enough; a rate of exactly 1 does not
// count. The base only has to exist, its own rarity plays no part.
bool isExpBonusMark(const WorkingItemInventory* pInventory, uidItemUID base,
                    const std::vector<uidItemUID>& selection)
{
    if (!findItem(pInventory, base)) {
        return false;
    }
    const FusionBonusParam::CampaignBonusTable& rows = FusionBonusParam::getInstance().grow.exp_bonus;
    for (const InfoPtr& pMaterial : selectedItems(pInventory, selection)) {
        const bool bonus = std::any_of(rows.begin(), rows.end(), [&pMaterial](const auto& row) {
            return static_cast<std::int64_t>(row.rarity) == pMaterial->rarity && row.rate > 1.0F;
        });
        if (bonus) {
            return true;
        }
    }
    return false;
}

// Sums in 64 bits and caps at 2,147,483,647, so a large selection cannot come out negative. An
// info without an item behind it adds nothing.
std::int32_t addedExp(const WorkingItemInventory* pInventory, const std::vector<uidItemUID>& selection)
{
    std::uint64_t sum = 0;
    for (const InfoPtr& pMaterial : selectedItems(pInventory, selection)) {
        if (const std::shared_ptr<ItemOne> pItem = pMaterial->getItemOne()) {
            sum += pItem->getGrowMaterialExp();
        }
    }
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::min(sum, kMax));
}

// Plays the sure skill materials through one after another on copies of the base's skills and
// returns true once a step no longer fits. Example: a skill at level 3 of 10 and two materials for
// it, both restricted to 4. The first lifts it to 4, the second to 5, which is above 4, so the
// answer is true. Materials that work by chance are left out, as their result is not known.
bool isSkillMaterialMeaningless(const WorkingItemInventory* pInventory, uidItemUID base,
                                const std::vector<uidItemUID>& selection)
{
    const FilterFusionSkillGrowMaterialCategory skillMaterial;
    std::vector<InfoPtr> materials;
    for (InfoPtr& pMaterial : selectedItems(pInventory, selection)) {
        if (skillMaterial(pMaterial) && isSureMaterial(*pMaterial) &&
            !pMaterial->skillMaterialTargets.empty()) {
            materials.push_back(std::move(pMaterial));
        }
    }
    // Tighter restrictions go first, since they fit only while levels are low. For a skill at
    // level 4 and restrictions 5 and 10, this order gives 5 and then 6, and both fit; the reverse
    // would reach 6 at the restriction of 5 and fail. On a tie, the material with more targets
    // goes first.
    std::sort(materials.begin(), materials.end(), [](const InfoPtr& a, const InfoPtr& b) {
        const auto levelA = static_cast<std::uint32_t>(a->skillMaterialLevelRestriction);
        const auto levelB = static_cast<std::uint32_t>(b->skillMaterialLevelRestriction);
        return levelA != levelB ? levelA < levelB
                                : a->skillMaterialTargets.size() > b->skillMaterialTargets.size();
    });
    const InfoPtr pBase = findItem(pInventory, base);
    if (!pBase) {
        return false;
    }
    // Skills already at their maximum are left out, so they take no part in the checks below.
    std::vector<SkillOne> skills;
    for (const SkillOne& skill : pBase->skills) {
        if (skill.skillID.isValid() && skill.level < skill.maxLevel) {
            skills.push_back(skill);
        }
    }
    // Empty target lists were filtered out above, so fewer than 2 means exactly one target. A
    // single such material makes the check strict for the whole set.
    const bool single = std::any_of(materials.begin(), materials.end(), [](const InfoPtr& pMaterial) {
        return pMaterial->skillMaterialTargets.size() < 2;
    });
    for (const InfoPtr& pMaterial : materials) {
        for (SkillOne& skill : skills) {
            if (targets(*pMaterial, skill.slotKind)) {
                ++skill.level;
            }
        }
        // Both sides are compared as unsigned: a negative restriction would become a huge number
        // and leave maxLevel as the only bound.
        const auto restriction = static_cast<std::uint32_t>(pMaterial->skillMaterialLevelRestriction);
        const auto grows = [restriction](const SkillOne& skill) {
            const auto level = static_cast<std::uint32_t>(skill.level);
            return level <= restriction && level <= static_cast<std::uint32_t>(skill.maxLevel);
        };
        // In the strict case one skill out of bounds is enough to return true; otherwise all of
        // them have to be. Raised levels carry over to the next material.
        if (single ? !std::all_of(skills.begin(), skills.end(), grows)
                   : std::none_of(skills.begin(), skills.end(), grows)) {
            return true;
        }
    }
    return false;
}

// Returns every match in the order shown, without a limit on their number; choosing how many to
// take is up to the caller. Only untouched items qualify, at level 1 with 0 experience, so nothing
// the player has invested in is offered.
std::vector<InfoPtr> bestItemsSelect(const std::vector<InfoPtr>& shown, const InfoPtr& pBase,
                                     const std::vector<uidItemUID>& selection,
                                     const EquipmentBoardListSetting& setting)
{
    std::vector<InfoPtr> candidates;
    if (!pBase) {
        return candidates;
    }
    // Stays null below the level cap, which switches the skill condition off in the loop.
    std::shared_ptr<FilterBase> pRaises;
    if (isAtLevelCap(*pBase)) {
        pRaises = std::make_shared<FilterSkillLevelUp>(pBase->skills, 0, 0, static_cast<ItemElementType>(0));
    }
    const FilterUnProtected unprotected;
    const FilterUnEquiped unequipped(kFilterEquipedAny);
    for (const InfoPtr& pInfo : shown) {
        if (!pInfo || (pRaises && !(*pRaises)(pInfo)) || pInfo->level != 1 || pInfo->exp != 0 ||
            !setting.isAutoSelectOptionRarity(pInfo->rarity) || !unprotected(pInfo) || !unequipped(pInfo) ||
            std::find(selection.begin(), selection.end(), pInfo->uid) != selection.end()) {
            continue;
        }
        candidates.push_back(pInfo);
    }
    return candidates;
}

// Puts items that share a skill with the base in front, then orders both parts by rarity. Without
// a base or skills the list is left as it is, rarity included.
void bestItemsSort(std::vector<InfoPtr>& candidates, const InfoPtr& pBase)
{
    if (!pBase || pBase->skills.empty()) {
        return;
    }
    const std::vector<SkillOne>& skills = pBase->skills;
    // The returned iterator is the border between the two parts. If only B and D of A, B, C, D
    // share a skill, the order becomes B, D, A, C with the border at A. Sorting the parts
    // separately keeps rarity from mixing them, and the stable sorts keep the earlier order among
    // equals.
    const auto carriers =
        std::stable_partition(candidates.begin(), candidates.end(),
                              [&skills](const InfoPtr& pInfo) { return carriesSkillOf(*pInfo, skills); });
    std::stable_sort(candidates.begin(), carriers, RaritySort::less);
    std::stable_sort(carriers, candidates.end(), RaritySort::less);
}

} // namespace jqv::fusion::grow
