#include "item/ItemModule.h"

#include "item/ItemRarityInfoTable.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/ElementEffectSettings.h"
#include "item/port/PvPSetsPort.h"

namespace jqv::item {

void initialize()
{
    category::CategoryTable::initialize();
    ItemRarityInfoTable::initialize();
    FeaturePorts::get<PvPSetsPort>().initializeTable();
    auxiliary::effect::loadSettings();
    element::effect::loadSettings();
}

void terminate()
{
    category::CategoryTable::terminate();
    ItemRarityInfoTable::terminate();
    FeaturePorts::get<PvPSetsPort>().terminateTable();
    auxiliary::effect::unloadSettings();
    element::effect::unloadSettings();
}

void reload()
{
    FeaturePorts::get<PvPSetsPort>().initializeTable();
}

} // namespace jqv::item
