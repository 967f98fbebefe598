#include "item/ItemModule.h"

#include "item/ItemRarityInfoTable.h"
#include "item/category/CategoryTable.h"
#include "item/port/PvPSetsPort.h"

namespace jqv::item {

void initialize()
{
    category::CategoryTable::initialize();
    ItemRarityInfoTable::initialize();
    FeaturePorts::get<PvPSetsPort>().initializeTable();
}

void terminate()
{
    category::CategoryTable::terminate();
    ItemRarityInfoTable::terminate();
    FeaturePorts::get<PvPSetsPort>().terminateTable();
}

void reload()
{
    FeaturePorts::get<PvPSetsPort>().initializeTable();
}

} // namespace jqv::item
