#pragma once

#include "sixth_sense/FilterFunction.h"

namespace jqv::sixth_sense {

// Only the entries the player can equip now.
class EquipableFilter : public FilterFunction {
public:
    EquipableFilter() : FilterFunction("equipable") {}
    bool operator()(const ListItem& item) const override { return item.equipable() == ListItem::kEquipable; }
};

} // namespace jqv::sixth_sense
