/*
 * Keeps a sixth sense's abilities sorted by unlock level and answers what a given level has
 * reached. Server records enter through add(), which maps their id to a type and inserts them in
 * order; the skill count relies on that order to stop early. Ids that are not in the type table
 * are kept as None and count for nothing in the queries.
 */
#include "sixth_sense/AbilityTable.h"

#include "base/utility/StringUtility.h"

#include "protocol/item_fusion_garage/sixth_sense_ability_t.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace jqv::sixth_sense {
namespace {

// Sorted by server id.
constexpr std::array<std::pair<AbilityID, AbilityType>, 6> kAbilityTypes{{
    {10, AbilityType::ReduceDistributableSkillReloadingTime},
    {13, AbilityType::DistributableSkillCount},
    {16, AbilityType::ItemLevel},
    {18, AbilityType::ReduceDistributableSkillRequiredEp},
    {20, AbilityType::JobAbility},
    {22, AbilityType::ActivateDistributableSkill},
}};

// Truncated; NaN and negative values give 0, values beyond the range the largest unsigned value.
unsigned toCount(float value)
{
    // NaN is tested by itself because each comparison with it is false, and converting it to an
    // integer is undefined.
    if (std::isnan(value) || value <= 0.0F) {
        return 0;
    }
    // As a float the largest 32-bit value rounds up to 4294967296, so the test needs >= to keep
    // the cast below in range.
    if (value >= static_cast<float>(std::numeric_limits<unsigned>::max())) {
        return std::numeric_limits<unsigned>::max();
    }
    return static_cast<unsigned>(value);
}

unsigned saturatingAdd(unsigned lhs, unsigned rhs)
{
    // Compares with the room left above lhs, since the sum itself would wrap around before it
    // could be tested.
    return rhs > std::numeric_limits<unsigned>::max() - lhs ? std::numeric_limits<unsigned>::max()
                                                            : lhs + rhs;
}

} // namespace

AbilityType AbilityTable::toAbilityType(AbilityID id)
{
    // The binary search needs kAbilityTypes to stay sorted by id. It gives the first entry not
    // below the id, so 17 lands on 18 and the equality check turns that into None.
    const auto found = std::lower_bound(kAbilityTypes.begin(), kAbilityTypes.end(), id,
                                        [](const auto& entry, AbilityID key) { return entry.first < key; });
    return found != kAbilityTypes.end() && found->first == id ? found->second : AbilityType::None;
}

const std::shared_ptr<Ability>& AbilityTable::add(const GmClProto::sixth_sense_ability_t& record)
{
    auto pAbility = std::make_shared<Ability>(toAbilityType(static_cast<AbilityID>(record.id.value)),
                                              replaceNewLineString(std::string(record.name.c_str())),
                                              record.level, record.value_, MultiID(record.icon));
    // upper_bound places a new entry behind those of the same level: a 3 added to levels 1, 3, 5
    // goes right before the 5, so equal levels keep their order of arrival.
    const auto at =
        std::upper_bound(m_abilities.begin(), m_abilities.end(), record.level,
                         [](Level level, const auto& pEntry) { return level < pEntry->getLevel(); });
    return *m_abilities.insert(at, std::move(pAbility));
}

unsigned AbilityTable::calculateAvailableSkillCount(unsigned base, const Level& level) const
{
    bool activated = false;
    unsigned sum = base;
    for (const auto& pAbility : m_abilities) {
        // The entries are sorted by level, so everything after this one is out of reach too.
        if (pAbility->getLevel() > level) {
            break;
        }
        if (pAbility->getType() == AbilityType::ActivateDistributableSkill) {
            activated = true;
        } else if (pAbility->getType() == AbilityType::DistributableSkillCount) {
            sum = saturatingAdd(sum, toCount(pAbility->getValue()));
        }
    }
    // Activation is judged after the loop because it may come later than the count bonuses. With
    // base 2, a bonus of 1 at level 3 and activation at level 5, level 4 gives 0 and level 5 gives
    // 3.
    return activated ? sum : 0;
}

bool AbilityTable::isAvailableSkill(const Level& level) const
{
    return hasReached(AbilityType::ActivateDistributableSkill, level);
}

bool AbilityTable::hasReached(AbilityType type, const Level& level) const
{
    return std::any_of(m_abilities.begin(), m_abilities.end(), [&](const auto& pAbility) {
        return pAbility->getType() == type && pAbility->getLevel() <= level;
    });
}

} // namespace jqv::sixth_sense
