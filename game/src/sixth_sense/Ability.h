/*
 * Holds one unlockable ability as plain data: the constructor sets every field and only getters
 * follow. The level thus stays fixed, which AbilityTable needs because it sorts its entries by it.
 */
#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include <string>

namespace jqv::sixth_sense {

// One ability a sixth sense unlocks at a level.
class Ability {
public:
    Ability(AbilityType type, std::string name, Level level, float value, MultiID icon)
        : m_type(type), m_name(std::move(name)), m_level(level), m_value(value), m_icon(icon)
    {
    }
    virtual ~Ability() = default;
    // Not copyable; AbilityTable creates each one in a shared_ptr and shares that.
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    AbilityType getType() const { return m_type; }
    const std::string& getName() const { return m_name; }
    Level getLevel() const { return m_level; }
    float getValue() const { return m_value; }
    MultiID getIcon() const { return m_icon; }

private:
    AbilityType m_type;
    std::string m_name;
    Level m_level;
    float m_value;
    MultiID m_icon;
};

} // namespace jqv::sixth_sense
