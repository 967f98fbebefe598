/*
 * Decides whether an item is in use, and from that whether it may be sold or deposited. Use has
 * three sources: the working box noted in the info, PvP set 0 and the favourite sets. The sell and
 * deposit filters build on these answers and add their own conditions, so a change to
 * FilterEquiped reaches them too.
 */
#include "item/FilterEquipment.h"

#include "item/ItemPaths.h"
#include "item/ItemRules.h"
#include "item/ShallowItemInfo.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"

namespace jqv {

bool FilterPvPEquiped::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    if (!pInfo) {
        return false;
    }
    // The set is looked up on each call, so the answer follows the table as it is now.
    const item::PvPEquipmentSetData* pSet =
        item::PvPEquipmentSetDataTable::getInstance()->find(item::PvPEquipmentSetDataID{0});
    return pSet != nullptr && pSet->exists(pInfo->uid);
}

bool FilterPvPUnEquiped::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // As a plain negation this lets a null info pass.
    return !FilterPvPEquiped()(pInfo);
}

bool FilterEquiped::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    if (!pInfo) {
        return false;
    }
    const bool inScreen = item::isEquipedBoxType(static_cast<e_ItemBoxType>(pInfo->workingBoxType));
    switch (m_kind) {
    case kFilterEquipedAny:
        return inScreen || FilterPvPEquiped()(pInfo);
    case kFilterEquipedScreen:
        return inScreen;
    case kFilterEquipedPvP:
        return FilterPvPEquiped()(pInfo);
    default:
        return false;
    }
}

bool FilterUnEquiped::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // With kFilterEquipedAny the item must be in neither place. A null info passes.
    return !FilterEquiped(m_kind)(pInfo);
}

bool FilterFavorited::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    if (!pInfo) {
        return false;
    }
    // With no favourite sets the loop does not run and nothing counts as a favourite.
    const unsigned size = FavoriteEquipments::getSize();
    for (unsigned slot = 0; slot < size; ++slot) {
        if (FavoriteEquipments::getSet(slot).equal(pInfo->uid)) {
            return true;
        }
    }
    return false;
}

bool FilterSell::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // The null test must stay first, as the later terms read the info.
    return pInfo && pInfo->sellPrice != 0 && !FilterEquiped(kFilterEquipedAny)(pInfo) &&
           !FilterFavorited()(pInfo) && !pInfo->isProtected;
}

bool FilterDepositGarage::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // Unlike FilterSell this ignores price and favourites, so a favourite that is not equipped can
    // be deposited.
    return pInfo && !FilterEquiped(kFilterEquipedAny)(pInfo) && !pInfo->isProtected &&
           item::isDepositableItem(*pInfo);
}

bool FilterDepositAccomplishedItemGarage::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return pInfo && !FilterEquiped(kFilterEquipedAny)(pInfo) && !pInfo->isProtected &&
           item::isAccomplishedItem(*pInfo);
}

} // namespace jqv
