/*
 * Receives favourite set answers and two equipment limits, with defaults that log the call and
 * change nothing. The answers to storing, naming and equipping a set arrive as response pointers,
 * the sets themselves by reference together with a result.
 */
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
    static constexpr const char* kName = "FavoritePort";

    virtual ~FavoritePort() = default;

    // The result comes before the number here, the reverse of the snapshot answers in the garage
    // ports; keep this order when sharing code with them.
    virtual void receiveFavorites(const GmClProto::fav_result&, unsigned, const GmClProto::fav_sets&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveGmClStoreSetInFavorites(StoreSetInFavorites_Response*)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveGmClStoreFavoriteSetName(StoreFavoriteSetName_Response*)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveGmClEquipSetInFavorites(EquipSetInFavorites_Response*)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Same signature as the cost limit below, so only the method name keeps the two numbers apart.
    virtual void receiveMaxEquipmentSetSize(unsigned) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void receiveMaxTotalEquipCost(unsigned) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
