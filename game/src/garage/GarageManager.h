#pragma once

#include "garage/GarageEventHandler.h"
#include "garage/GarageItemID.h"
#include "garage/GarageItemOne.h"
#include "garage/SnapshotCopy.h"
#include "network/GmClContract.h"

#include <memory>
#include <vector>

namespace GmClProto {
class imaginary_item_with_result;
class imaginary_items_with_result;
} // namespace GmClProto

namespace jqv::garage {

// The snapshot procedures and texts of the garage.
struct GarageCopyTraits {
    using Key = GarageItemID;
    using Item = GarageItemOne;
    using Handler = GarageEventHandler;
    static constexpr const char* kLogPrefix = "[ garage ]";

    static void sendCreate(GmClContract& contract, unsigned requestId);
    static void sendFetch(GmClContract& contract, unsigned requestId, unsigned sessionId, unsigned blockId);
    static void sendDelete(GmClContract& contract, unsigned requestId, unsigned sessionId);
};

// The client's copy of the garage: the stored kinds with their counts and the two capacities.
class GarageManager : public SnapshotCopy<GarageCopyTraits> {
public:
    GarageManager() = default;
    ~GarageManager() override = default;

    // Creates the singleton when there is none and puts the garage behind the network's garage
    // port and the item lists' garage port.
    static void initialize();
    static GarageManager* getInstance();
    // Takes the garage from the ports and destroys the singleton.
    static void terminate();

    GarageItemOne* getItemByID(const GarageItemID& id) const;
    // Clears the list and appends every stored kind; a pointer stays valid while its kind is stored.
    void enumItems(std::vector<GarageItemOne*>& items) const;

    void receiveMaxGarageSize(unsigned capUniq, unsigned capSame, unsigned inUniq, unsigned inSame)
    {
        receiveMaxSize(capUniq, capSame, inUniq, inSame);
    }
    void receiveFetchSnapshot(unsigned requestId, const GmClProto::item_result& result,
                              const GmClProto::imaginary_items_with_result& items);
    void receiveNotifyGarageModified(unsigned itemId, unsigned levelCapStep, unsigned count);
    void receiveNotifyGarageModifiedWithDetail(unsigned itemId, unsigned levelCapStep, unsigned count,
                                               const GmClProto::imaginary_item_with_result& item);

private:
    void applyModified(const GarageItemID& key, unsigned count);
    void applyModifiedWithDetail(const GarageItemID& key, unsigned count,
                                 const GmClProto::imaginary_item_with_result& item);

    static std::unique_ptr<GarageManager> s_pInstance;
};

} // namespace jqv::garage
