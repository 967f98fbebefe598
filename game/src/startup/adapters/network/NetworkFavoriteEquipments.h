#pragma once

#include "network/port/FavoritePort.h"

namespace jqv {

// The network's favourite list and the answers to the three favourite requests, handed to the
// favourite sets, and the two PvP limits, handed to the PvP set table.
class NetworkFavoriteEquipments final : public FavoritePort {
public:
    void receiveFavorites(const GmClProto::fav_result& status, unsigned maxSize,
                          const GmClProto::fav_sets& sets) override;
    void receiveGmClStoreSetInFavorites(StoreSetInFavorites_Response* pAnswer) override;
    void receiveGmClStoreFavoriteSetName(StoreFavoriteSetName_Response* pAnswer) override;
    void receiveGmClEquipSetInFavorites(EquipSetInFavorites_Response* pAnswer) override;
    void receiveMaxEquipmentSetSize(unsigned size) override;
    void receiveMaxTotalEquipCost(unsigned cost) override;
};

} // namespace jqv
