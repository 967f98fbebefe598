/*
 * Supplies the keys and the fallback chains that put item infos in order. Each key function reads
 * one value out of an info, and KeySort compares two such values, handing equal ones to
 * LessDefault or GreaterDafault. The skill comparison is written out by hand because an item may
 * have no skill to compare. The infos are read through their pointers without a null check, so a
 * list to be sorted must hold no empty pointer.
 */
#include "item/ItemSorts.h"

#include "item/ShallowItemInfo.h"

#include <algorithm>

namespace jqv {

// Two infos tie here only when id, step and uid all match, so a sort gives the same order whatever
// order the list came in. Id 5, step 0, uid 9 goes before id 5, step 1, uid 2, since the step
// decides before the uid is looked at.
bool LessDefault(const InfoRef& a, const InfoRef& b)
{
    if (a->id.getValue() != b->id.getValue()) {
        return a->id.getValue() < b->id.getValue();
    }
    if (a->levelCapStep != b->levelCapStep) {
        return a->levelCapStep < b->levelCapStep;
    }
    return a->uid < b->uid;
}

bool GreaterDafault(const InfoRef& a, const InfoRef& b)
{
    if (a->id.getValue() != b->id.getValue()) {
        return a->id.getValue() > b->id.getValue();
    }
    if (a->levelCapStep != b->levelCapStep) {
        return a->levelCapStep > b->levelCapStep;
    }
    return a->uid > b->uid;
}

std::int32_t LastupdateSort::key(const ShallowItemInfo& info)
{
    return info.lastUpdate;
}

std::int32_t RarityViewOrderSort::key(const ShallowItemInfo& info)
{
    return info.raritySortPriority;
}

std::int32_t LevelSort::key(const ShallowItemInfo& info)
{
    return info.level;
}

std::int32_t AttackSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.attack;
}

std::int32_t DefenseSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.defense;
}

std::int32_t MagicAttackSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.magicAttack;
}

std::int32_t MagicDefenseSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.magicDefense;
}

std::int32_t HitRateSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.hitRate;
}

std::int32_t AvoidRateSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.avoidRate;
}

std::int32_t CriticalRateSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.criticalRate;
}

std::int32_t FireAttackSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.fireAttack;
}

std::int32_t WaterAttackSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.waterAttack;
}

std::int32_t WindAttackSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.windAttack;
}

std::int32_t EarthAttackSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.earthAttack;
}

std::int32_t LightAttackSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.lightAttack;
}

std::int32_t DarkAttackSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.darkAttack;
}

std::int32_t OverallPowerSort::key(const ShallowItemInfo& info)
{
    return info.overallPower;
}

// The strongest of the six elements stands for the item: fire 10 with dark 40 ranks as 40, above
// an item that has 15 in all six.
std::int32_t ElementAttackSort::key(const ShallowItemInfo& info)
{
    const auto& status = info.calculatedStatus;
    return std::max({status.fireAttack, status.waterAttack, status.windAttack, status.earthAttack,
                     status.lightAttack, status.darkAttack});
}

std::int32_t HitPointSort::key(const ShallowItemInfo& info)
{
    return info.calculatedStatus.hitPoint;
}

std::int32_t RaritySort::key(const ShallowItemInfo& info)
{
    return info.rarity;
}

std::uint32_t CostSort::key(const ShallowItemInfo& info)
{
    return static_cast<std::uint32_t>(info.cost);
}

bool SkillIDSort::less(const InfoRef& a, const InfoRef& b)
{
    // Testing a first gives false both ways round when both lists are empty, as a strict weak
    // ordering requires.
    if (a->nativeSkills.empty()) {
        return false;
    }
    if (b->nativeSkills.empty()) {
        return true;
    }
    const SkillOne& skillA = a->nativeSkills.front();
    const SkillOne& skillB = b->nativeSkills.front();
    if (skillA.skillID != skillB.skillID) {
        return skillA.skillID.getValue() < skillB.skillID.getValue();
    }
    if (skillA.level != skillB.level) {
        return static_cast<std::uint32_t>(skillA.level) < static_cast<std::uint32_t>(skillB.level);
    }
    return LessDefault(a, b);
}

// Only the value comparisons are reversed; the two checks for empty lists stay as in less. Calling
// less with swapped arguments would instead bring the items without skills to the front.
bool SkillIDSort::greater(const InfoRef& a, const InfoRef& b)
{
    if (a->nativeSkills.empty()) {
        return false;
    }
    if (b->nativeSkills.empty()) {
        return true;
    }
    const SkillOne& skillA = a->nativeSkills.front();
    const SkillOne& skillB = b->nativeSkills.front();
    if (skillA.skillID != skillB.skillID) {
        return skillA.skillID.getValue() > skillB.skillID.getValue();
    }
    if (skillA.level != skillB.level) {
        return static_cast<std::uint32_t>(skillA.level) > static_cast<std::uint32_t>(skillB.level);
    }
    return GreaterDafault(a, b);
}

} // namespace jqv
