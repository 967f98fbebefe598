/*
 * Hashes the same two parts that equality compares, so equal keys get equal hashes in unordered
 * containers.
 */
#include "garage/accomplished/AccomplishedItemID.h"

#include "garage/GarageItemID.h"

namespace jqv::accomplished_item_garage {

std::size_t AccomplishedItemID::Hash::operator()(const AccomplishedItemID& id) const
{
    return garage::hashItemKey(id.getItemID().getValue(), id.getLevelCapStep());
}

} // namespace jqv::accomplished_item_garage
