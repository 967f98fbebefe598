/*
 * Refuses each commit: it logs an error and returns false without calling the callback.
 */
#include "item/port/PvPEquipmentSet.h"

#include "system/logging/Log.h"

namespace jqv::item {

bool PvPEquipmentSet::commit(const Committed& /*committed*/)
{
    log::push(log::Item, log::Error, "[PvPEquipmentSet] Can't commit favorite set.");
    return false;
}

} // namespace jqv::item
