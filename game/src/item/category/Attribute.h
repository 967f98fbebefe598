#pragma once

#include <cstdint>
#include <string>

namespace jqv::item::category {

// What a category is; the web API names them, the client asks predicates over them.
enum Attribute : std::uint32_t {
    None = 0,
    Weapon = 1,
    Protector = 2,
    Accessory = 3,
    FusionMaterialGrow = 4,
    FusionMaterialSkillGrow = 5,
    FusionMaterialExtend = 6,
    Upper = 7,
    Lower = 8,
    Head = 9,
    Arm = 10,
    Leg = 11,
    Equipable = 12,
};

// The attribute of a web API name, matched case-insensitively; false when the name is unknown.
bool findAttribute(const std::string& name, Attribute& attribute);

} // namespace jqv::item::category
