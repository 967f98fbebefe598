#pragma once

#include "item/status/BasicStatus.h"

#include <string>

namespace jqv {

namespace EquipmentBuilder {
class DataSet;
} // namespace EquipmentBuilder

namespace item {
class PvPEquipmentSetData;
} // namespace item

// What the PvP favourite windows show of a set.
namespace pvp_favorite {

// The set's own name, or the generated name of its id when it has none.
std::string displayName(const item::PvPEquipmentSetData& data);

// The character's base status for the set's job, with the data set's sixth-sense workbench, plus the
// status of the set's items.
common::gmcl::BasicStatus calcDisplayedStatus(const EquipmentBuilder::DataSet& dataSet,
                                              const item::PvPEquipmentSetData& data);

} // namespace pvp_favorite
} // namespace jqv
