#pragma once

#include "sixth_sense/Ability.h"

#include <memory>
#include <vector>

namespace GmClProto {
class sixth_sense_ability_t;
}

namespace jqv::sixth_sense {

// The abilities of a sixth sense by ascending required level, equal levels in the server's order.
class AbilityTable {
public:
    using Abilities = std::vector<std::shared_ptr<Ability>>;

    AbilityTable() = default;
    virtual ~AbilityTable() = default;
    AbilityTable(const AbilityTable&) = default;
    AbilityTable& operator=(const AbilityTable&) = default;
    AbilityTable(AbilityTable&&) = default;
    AbilityTable& operator=(AbilityTable&&) = default;

    // The ability type of a server ability id; None for ids without one.
    static AbilityType toAbilityType(AbilityID id);

    const std::shared_ptr<Ability>& add(const GmClProto::sixth_sense_ability_t& record);
    // The base plus every reached distributable-skill count, or 0 while the distributable skill is not
    // activated at the level. The sum saturates at the largest unsigned value.
    unsigned calculateAvailableSkillCount(unsigned base, const Level& level) const;
    // true when the distributable skill is activated at the level, false before.
    bool isAvailableSkill(const Level& level) const;
    // true when an ability of the type is reached at the level, false otherwise.
    bool hasReached(AbilityType type, const Level& level) const;

    const Abilities& getAbilities() const { return m_abilities; }

private:
    Abilities m_abilities;
};

} // namespace jqv::sixth_sense
