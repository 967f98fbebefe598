/*
 * Routes favourite messages to two receivers and keeps no state of its own. The favourites list
 * and the request answers go to static functions of FavoriteEquipments, which get the response
 * pointers unchanged and unchecked. The two limits go to the PvP set table's singleton instead.
 */
#include "startup/adapters/network/NetworkFavoriteEquipments.h"

#include "item/favorite/FavoriteEquipments.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/StoreFavoriteSetName_Response.h"
#include "network/item/StoreSetInFavorites_Response.h"

namespace jqv {

void NetworkFavoriteEquipments::receiveFavorites(const GmClProto::fav_result& status, unsigned maxSize,
                                                 const GmClProto::fav_sets& sets)
{
    FavoriteEquipments::receiveFavorites(status, maxSize, sets);
}

void NetworkFavoriteEquipments::receiveGmClStoreSetInFavorites(StoreSetInFavorites_Response* pAnswer)
{
    FavoriteEquipments::receiveGmClStoreSetInFavorites(pAnswer);
}

void NetworkFavoriteEquipments::receiveGmClStoreFavoriteSetName(StoreFavoriteSetName_Response* pAnswer)
{
    FavoriteEquipments::receiveGmClStoreFavoriteSetName(pAnswer);
}

void NetworkFavoriteEquipments::receiveGmClEquipSetInFavorites(EquipSetInFavorites_Response* pAnswer)
{
    FavoriteEquipments::receiveGmClEquipSetInFavorites(pAnswer);
}

// The pointer from getInstance is used directly, so the table has to be available by the time this
// limit arrives; the same holds for the cost limit below.
void NetworkFavoriteEquipments::receiveMaxEquipmentSetSize(unsigned size)
{
    item::PvPEquipmentSetDataTable::getInstance()->receiveMaxEquipmentSetSize(size);
}

void NetworkFavoriteEquipments::receiveMaxTotalEquipCost(unsigned cost)
{
    item::PvPEquipmentSetDataTable::getInstance()->receiveMaxTotalEquipCost(cost);
}

} // namespace jqv
