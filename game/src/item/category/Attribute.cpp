/*
 * Translates attribute names into Attribute values through one fixed table, built on first use.
 */
#include "item/category/Attribute.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace jqv::item::category {

namespace {

const std::unordered_map<std::string, Attribute>& names()
{
    static const std::unordered_map<std::string, Attribute> kNames = {
        {"weapon", Weapon},
        {"protector", Protector},
        {"accessory", Accessory},
        {"fusion_material_grow", FusionMaterialGrow},
        {"fusion_material_skill_grow", FusionMaterialSkillGrow},
        {"fusion_material_extend", FusionMaterialExtend},
        {"upper", Upper},
        {"lower", Lower},
        {"head", Head},
        {"arm", Arm},
        {"leg", Leg},
        {"equipable", Equipable},
    };
    return kNames;
}

} // namespace

bool findAttribute(const std::string& name, Attribute& attribute)
{
    // The table is searched with a lower-case copy, so its keys must be lower case: Weapon and
    // WEAPON both find weapon. The unsigned char parameter matters because tolower is undefined
    // for negative values.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = names().find(lower);
    if (found == names().end()) {
        // The caller's attribute keeps its former value when the name is unknown.
        return false;
    }
    attribute = found->second;
    return true;
}

} // namespace jqv::item::category
