#pragma once

#include "base/utility/MultiID.h"

#include <cstddef>
#include <cstdint>

namespace jqv::sixth_sense {

// 0 means none.
using ID = std::uint32_t;
using GroupID = MultiID;
// 0 means the player does not own the sixth sense.
using Level = std::uint32_t;
// The number of qualifying weapons held.
using Hand = std::uint32_t;
using Rarity = std::int32_t;
// In the numbering of the item elements (0 neutral .. 7 all).
using Element = std::int32_t;
// A server ability id, 0..23.
using AbilityID = std::uint32_t;

// 2 is never produced.
enum class ResultStatus : int { None = 0, Success = 1, Failure = 3 };

enum class EquippedRegion : int { Default = 0, PvP = 1 };
constexpr std::size_t kEquippedRegionCount = 2;

enum class AbilityType : int {
    None = 0,
    ItemLevel = 1,
    ActivateDistributableSkill = 2,
    DistributableSkillCount = 3,
    ReduceDistributableSkillRequiredEp = 4,
    ReduceDistributableSkillReloadingTime = 5,
    JobAbility = 6,
};

enum class AbilityStatusType : int {
    HitRate = 0,
    CriticalRate,
    AvoidRate,
    HitPoint,
    Attack,
    Defense,
    MagicAttack,
    MagicDefense,
    FireAttack,
    WaterAttack,
    WindAttack,
    EarthAttack,
    LightAttack,
    DarkAttack,
    FireResistance,
    WaterResistance,
    WindResistance,
    EarthResistance,
    LightResistance,
    DarkResistance,
};
constexpr int kAbilityStatusTypeCount = 20;

struct AbilityStatusTypeHasher {
    std::size_t operator()(AbilityStatusType type) const { return static_cast<std::size_t>(type); }
};

struct IDHasher {
    std::size_t operator()(ID id) const { return id; }
};

// A server that stops answering must not hold a request for ever.
constexpr double kAnswerTimeoutSeconds = 15.0;
// Bounds on what hostile notices may grow.
constexpr std::size_t kMaxItemSets = 4096;
constexpr std::size_t kMaxHandBonusEntries = 64;

} // namespace jqv::sixth_sense
