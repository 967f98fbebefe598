/*
 * Loads and drops the item module's shared tables and icon settings. What initialize loads,
 * terminate drops in the same order, so a new table needs a line in both.
 */
#include "item/ItemModule.h"

#include "item/ItemRarityInfoTable.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/ElementEffectSettings.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"

namespace jqv::item {

void initialize()
{
    category::CategoryTable::initialize();
    ItemRarityInfoTable::initialize();
    PvPEquipmentSetDataTable::initialize();
    auxiliary::effect::loadSettings();
    element::effect::loadSettings();
}

void terminate()
{
    category::CategoryTable::terminate();
    ItemRarityInfoTable::terminate();
    PvPEquipmentSetDataTable::terminate();
    auxiliary::effect::unloadSettings();
    element::effect::unloadSettings();
}

void reload()
{
    // Only this table is loaded again; the other four keep their contents.
    PvPEquipmentSetDataTable::initialize();
}

} // namespace jqv::item
