#pragma once

#include "garage/SnapshotCopy.h"
#include "garage/accomplished/AccomplishedItem.h"
#include "garage/accomplished/AccomplishedItemID.h"
#include "garage/accomplished/EventHandler.h"
#include "garage/accomplished/RpcOperation.h"
#include "network/GmClContract.h"

#include <memory>
#include <vector>

namespace GmClProto {
class accomplished_item_garage_operation_t;
class imaginary_item_with_result;
class imaginary_items_with_uids;
class t_ItemUID;
} // namespace GmClProto

namespace jqv::accomplished_item_garage {

// The snapshot procedures and texts of the accomplished-item garage.
struct AccomplishedCopyTraits {
    using Key = AccomplishedItemID;
    using Item = AccomplishedItem;
    using Handler = EventHandler;
    static constexpr const char* kLogPrefix = "[ accomplished_item ]";

    static void sendCreate(GmClContract& contract, unsigned requestId);
    static void sendFetch(GmClContract& contract, unsigned requestId, unsigned sessionId, unsigned blockId);
    static void sendDelete(GmClContract& contract, unsigned requestId, unsigned sessionId);
};

// The client's copy of the accomplished-item garage: per kind the uids of its stored items.
class AccomplishedItemGarage : public garage::SnapshotCopy<AccomplishedCopyTraits> {
public:
    std::shared_ptr<AccomplishedItem> getItemByID(const AccomplishedItemID& id) const;
    std::vector<std::shared_ptr<AccomplishedItem>> enumItems() const;
    RpcOperation& getRpcOperation() { return m_operation; }

    void receiveFetchSnapshot(unsigned requestId, const GmClProto::item_result& result,
                              const GmClProto::imaginary_items_with_uids& items);
    void receiveNotifyModified(unsigned itemId, unsigned levelCapStep, const GmClProto::t_ItemUID& uid,
                               const GmClProto::accomplished_item_garage_operation_t& operation);
    void receiveNotifyModifiedWithDetail(unsigned itemId, unsigned levelCapStep,
                                         const GmClProto::t_ItemUID& uid,
                                         const GmClProto::accomplished_item_garage_operation_t& operation,
                                         const GmClProto::imaginary_item_with_result& item);

private:
    void applyModified(const AccomplishedItemID& key, uidItemUID uid, int operation);
    void applyModifiedWithDetail(const AccomplishedItemID& key, uidItemUID uid, int operation,
                                 const GmClProto::imaginary_item_with_result& item);
    // Appends the uid unless the kind is full (logged).
    static void insertUid(AccomplishedItem& kind, uidItemUID uid);
    // Raises modified while uids remain, otherwise erases the kind and raises removed.
    void settleAfterRemoval(const std::shared_ptr<AccomplishedItem>& pKind);

    RpcOperation m_operation;
};

// Creates the garage when there is none and puts it behind the network's accomplished-item garage
// port.
void initialize();
// Takes the garage from the port and destroys it.
void terminate();
// The garage, created on first use.
AccomplishedItemGarage& Garage();
std::unique_ptr<AccomplishedItemGarage> createGarage();

} // namespace jqv::accomplished_item_garage
