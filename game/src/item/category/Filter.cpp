#include "item/category/Filter.h"

#include <algorithm>
#include <utility>

namespace jqv::item::category::filter {

namespace {

Predicate has(Attribute attribute)
{
    return [attribute](const CategoryInfo& info) { return equal_to_info(info, attribute); };
}

} // namespace

bool equal_to(Attribute lhs, Attribute rhs)
{
    return lhs == rhs;
}

bool equal_to_info(const CategoryInfo& info, Attribute attribute)
{
    return info.hasAttribute(attribute);
}

Predicate Not(Predicate predicate)
{
    return [predicate = std::move(predicate)](const CategoryInfo& info) { return !predicate(info); };
}

Predicate And(std::vector<Predicate> predicates)
{
    return [predicates = std::move(predicates)](const CategoryInfo& info) {
        return std::all_of(predicates.begin(), predicates.end(),
                           [&info](const Predicate& p) { return p(info); });
    };
}

Predicate Or(std::vector<Predicate> predicates)
{
    return [predicates = std::move(predicates)](const CategoryInfo& info) {
        return std::any_of(predicates.begin(), predicates.end(),
                           [&info](const Predicate& p) { return p(info); });
    };
}

const Predicate All = [](const CategoryInfo&) { return true; };
const Predicate Weapon = has(category::Weapon);
const Predicate Protector = has(category::Protector);
const Predicate Accessory = has(category::Accessory);
const Predicate FusionMaterialGrow = has(category::FusionMaterialGrow);
const Predicate FusionMaterialSkillGrow = has(category::FusionMaterialSkillGrow);
const Predicate FusionMaterialExtend = has(category::FusionMaterialExtend);
const Predicate Upper = has(category::Upper);
const Predicate Lower = has(category::Lower);
const Predicate Head = has(category::Head);
const Predicate Arm = has(category::Arm);
const Predicate Leg = has(category::Leg);
const Predicate Equipable = has(category::Equipable);

} // namespace jqv::item::category::filter
