/*
 * Declares stateless orderings for shared item infos, each usable as a sort predicate on two
 * InfoRef values. A sort class gives only a static key, and KeySort, which receives that class as
 * its template argument, builds an ascending and a descending predicate from it without virtual
 * calls. SkillIDSort supplies both predicates itself, since it compares two values and has a rule
 * for missing skills.
 */
#pragma once

#include <cstdint>
#include <memory>

namespace jqv {

// A forward declaration is enough, as the templates only bind the pointed-to info to a reference.
// The key definitions need the full class.
class ShallowItemInfo;

using InfoRef = std::shared_ptr<ShallowItemInfo>;

// The tie-break of every ascending sort: kind id, level cap step, then UID, each smaller first.
bool LessDefault(const InfoRef& a, const InfoRef& b);
// The same chain with every comparison reversed.
bool GreaterDafault(const InfoRef& a, const InfoRef& b);

// One sort key: less and greater compare the key of the derived class and fall back to the tie-break.
template <class Derived> class KeySort {
public:
    // Levels 10 and 20 are settled by the key alone; 20 and 20 go on to the tie-break.
    static bool less(const InfoRef& a, const InfoRef& b)
    {
        // With auto the key keeps its own type, so CostSort compares unsigned values and the other
        // sorts signed ones.
        const auto keyA = Derived::key(*a);
        const auto keyB = Derived::key(*b);
        return keyA != keyB ? keyA < keyB : LessDefault(a, b);
    }
    // Not the negation of less: for one and the same info both return false, which sort algorithms
    // demand of a predicate.
    static bool greater(const InfoRef& a, const InfoRef& b)
    {
        const auto keyA = Derived::key(*a);
        const auto keyB = Derived::key(*b);
        return keyA != keyB ? keyA > keyB : GreaterDafault(a, b);
    }
};

class LastupdateSort : public KeySort<LastupdateSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

// Keyed on raritySortPriority, while RaritySort takes the rarity number itself, so the two can
// order the same items differently.
class RarityViewOrderSort : public KeySort<RarityViewOrderSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class LevelSort : public KeySort<LevelSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class AttackSort : public KeySort<AttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class DefenseSort : public KeySort<DefenseSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class MagicAttackSort : public KeySort<MagicAttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class MagicDefenseSort : public KeySort<MagicDefenseSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class HitRateSort : public KeySort<HitRateSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class AvoidRateSort : public KeySort<AvoidRateSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class CriticalRateSort : public KeySort<CriticalRateSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class FireAttackSort : public KeySort<FireAttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class WaterAttackSort : public KeySort<WaterAttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class WindAttackSort : public KeySort<WindAttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class EarthAttackSort : public KeySort<EarthAttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class LightAttackSort : public KeySort<LightAttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class DarkAttackSort : public KeySort<DarkAttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class OverallPowerSort : public KeySort<OverallPowerSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class ElementAttackSort : public KeySort<ElementAttackSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class HitPointSort : public KeySort<HitPointSort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class RaritySort : public KeySort<RaritySort> {
public:
    static std::int32_t key(const ShallowItemInfo& info);
};

class CostSort : public KeySort<CostSort> {
public:
    static std::uint32_t key(const ShallowItemInfo& info);
};

// The first native skill's id, then its level; items without native skills go last both ways.
class SkillIDSort {
public:
    // Looks only at the front entry of each nativeSkills list, so the order inside that list
    // matters and later skills have no influence.
    static bool less(const InfoRef& a, const InfoRef& b);
    static bool greater(const InfoRef& a, const InfoRef& b);
};

} // namespace jqv
