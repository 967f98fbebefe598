#pragma once

#include "item/category/Attribute.h"
#include "item/category/CategoryInfo.h"

#include <functional>
#include <vector>

namespace jqv::item::category {

using Predicate = std::function<bool(const CategoryInfo&)>;

namespace filter {

bool equal_to(Attribute lhs, Attribute rhs);
// true when the attribute is among the category's.
bool equal_to_info(const CategoryInfo& info, Attribute attribute);
Predicate Not(Predicate predicate);
// Every predicate accepts; no predicates accept everything.
Predicate And(std::vector<Predicate> predicates);
// Any predicate accepts; no predicates accept nothing.
Predicate Or(std::vector<Predicate> predicates);

extern const Predicate All;
extern const Predicate Weapon;
extern const Predicate Protector;
extern const Predicate Accessory;
extern const Predicate FusionMaterialGrow;
extern const Predicate FusionMaterialSkillGrow;
extern const Predicate FusionMaterialExtend;
extern const Predicate Upper;
extern const Predicate Lower;
extern const Predicate Head;
extern const Predicate Arm;
extern const Predicate Leg;
extern const Predicate Equipable;

} // namespace filter
} // namespace jqv::item::category
