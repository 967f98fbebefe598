#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class fav_result;
class fav_sets;
} // namespace GmClProto

namespace jqv {

class EquipSetInFavorites_Response;
class StoreFavoriteSetName_Response;
class StoreSetInFavorites_Response;

// The favourite equipment sets and the PvP equipment-set table. The answers reach the callback
// registered for their request number.
class FavoritePort {
public:
    virtual ~FavoritePort() = default;

    virtual void receiveFavorites(const GmClProto::fav_result&, unsigned, const GmClProto::fav_sets&)
    {
        FeaturePorts::logNotWired("FavoritePort::receiveFavorites");
    }
    virtual void receiveGmClStoreSetInFavorites(StoreSetInFavorites_Response*)
    {
        FeaturePorts::logNotWired("FavoritePort::receiveGmClStoreSetInFavorites");
    }
    virtual void receiveGmClStoreFavoriteSetName(StoreFavoriteSetName_Response*)
    {
        FeaturePorts::logNotWired("FavoritePort::receiveGmClStoreFavoriteSetName");
    }
    virtual void receiveGmClEquipSetInFavorites(EquipSetInFavorites_Response*)
    {
        FeaturePorts::logNotWired("FavoritePort::receiveGmClEquipSetInFavorites");
    }
    virtual void receiveMaxEquipmentSetSize(unsigned)
    {
        FeaturePorts::logNotWired("FavoritePort::receiveMaxEquipmentSetSize");
    }
    virtual void receiveMaxTotalEquipCost(unsigned)
    {
        FeaturePorts::logNotWired("FavoritePort::receiveMaxTotalEquipCost");
    }
};

} // namespace jqv
