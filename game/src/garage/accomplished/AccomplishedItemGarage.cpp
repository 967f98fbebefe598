/*
 * Keeps a client-side map of accomplished kinds, keyed by item id and level cap step, each with
 * the uids stored under it. Snapshot blocks fill the map, and each accepted block leads to the
 * request for the next. Change notices first ask noticeTiming whether to be applied, queued or
 * dropped; an applied one edits the uid list and tells the handlers. One garage, owned by
 * s_pGarage, serves the whole program, and network messages reach it through the adapter that
 * initialize installs.
 */
#include "garage/accomplished/AccomplishedItemGarage.h"

#include "base/debug/AssertLog.h"
#include "garage/SnapshotCopyImpl.h"
#include "garage/accomplished/AccomplishedItemGaragePortAdapter.h"
#include "item/NetworkClient.h"
#include "network/port/AccomplishedItemGaragePort.h"
#include "network/port/FeaturePorts.h"

#include "protocol/item_fusion_garage.h"

#include <algorithm>

namespace jqv::garage {
// Creates the template's members for these traits here, where SnapshotCopyImpl.h is included. It
// stands in jqv::garage because an explicit instantiation must be in a namespace that encloses its
// template.
template class SnapshotCopy<accomplished_item_garage::AccomplishedCopyTraits>;
}

namespace jqv::accomplished_item_garage {

namespace {

// The operation values of a change notice, as both apply methods compare them.
constexpr int kInserted = 0;
constexpr int kRemoved = 1;

std::unique_ptr<AccomplishedItemGarage> s_pGarage;

std::shared_ptr<ItemOne> toItem(const GmClProto::imaginary_item_t& record)
{
    return std::make_shared<ItemOne>(item::NetworkClient::toItemOne(record));
}

} // namespace

void AccomplishedCopyTraits::sendCreate(GmClContract& contract, unsigned requestId)
{
    contract.C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT(requestId);
}

void AccomplishedCopyTraits::sendFetch(GmClContract& contract, unsigned requestId, unsigned sessionId,
                                       unsigned blockId)
{
    contract.C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT(requestId, sessionId, blockId);
}

void AccomplishedCopyTraits::sendDelete(GmClContract& contract, unsigned requestId, unsigned sessionId)
{
    contract.C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT(requestId, sessionId);
}

// The caller shares ownership, so a kind it holds outlives its removal from the map.
std::shared_ptr<AccomplishedItem> AccomplishedItemGarage::getItemByID(const AccomplishedItemID& id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

// The vector is a separate list, but its entries are the garage's own kinds, so later uid changes
// show through it.
std::vector<std::shared_ptr<AccomplishedItem>> AccomplishedItemGarage::enumItems() const
{
    std::vector<std::shared_ptr<AccomplishedItem>> items;
    items.reserve(m_items.size());
    for (const auto& entry : m_items) {
        items.push_back(entry.second);
    }
    return items;
}

void AccomplishedItemGarage::receiveFetchSnapshot(unsigned requestId, const GmClProto::item_result& result,
                                                  const GmClProto::imaginary_items_with_uids& items)
{
    // A refused answer stores nothing and, by returning here, does not request another block.
    if (!acceptFetchSnapshot(requestId, result)) {
        return;
    }
    for (const GmClProto::imaginary_item_with_uids& entry : items.get()) {
        const AccomplishedItemID key(MultiID(static_cast<std::uint32_t>(entry.item.id)),
                                     entry.item.level_cap_step);
        // A key already in the map keeps its first entry, and the repeated one is not merged into
        // it. A kind without room is skipped alone; the loop goes on with the rest of the block.
        if (m_items.count(key) != 0 || !hasRoomForKind(key)) {
            continue;
        }
        std::vector<uidItemUID> uids;
        uids.reserve(entry.uids.get().size());
        for (const GmClProto::t_ItemUID& uid : entry.uids.get()) {
            uids.push_back(toItemUID(uid));
        }
        m_items.emplace(key, std::make_shared<AccomplishedItem>(key, toItem(entry.item), std::move(uids)));
    }
    // Asked for once the whole block is stored, and also when entries were skipped, so that a
    // skipped kind does not halt the copy.
    requestFetchSnapshot();
}

void AccomplishedItemGarage::receiveNotifyModified(
    unsigned itemId, unsigned levelCapStep, const GmClProto::t_ItemUID& uid,
    const GmClProto::accomplished_item_garage_operation_t& operation)
{
    const AccomplishedItemID key(MultiID(itemId), levelCapStep);
    const uidItemUID itemUid = toItemUID(uid);
    const int value = operation.value;
    switch (noticeTiming()) {
    case NoticeTiming::Apply:
        applyModified(key, itemUid, value);
        break;
    case NoticeTiming::Queue:
        log::push(log::Garage, log::Information, "[ accomplished_item ] receive modified during sync item.");
        // The call captures converted values, not the parameters, because the message they refer
        // to may be gone by the time the queue runs.
        queueModification([this, key, itemUid, value] { applyModified(key, itemUid, value); });
        break;
    case NoticeTiming::Drop:
        break;
    }
}

void AccomplishedItemGarage::insertUid(AccomplishedItem& kind, uidItemUID uid)
{
    // The test comes before the append, so a list can reach the maximum but not pass it.
    if (kind.uids.size() >= garage::kMaxUidsPerAccomplishedKind) {
        log::push(log::Garage, log::Error, "[ accomplished_item ][ error ] kind is full, uid dropped. id:%s",
                  kind.id.getItemID().toString().c_str());
        return;
    }
    kind.uids.push_back(uid);
}

// pKind must be the caller's own pointer, not a reference to the one in m_items: the erase would
// destroy that one before the removed event is raised from it.
void AccomplishedItemGarage::settleAfterRemoval(const std::shared_ptr<AccomplishedItem>& pKind)
{
    if (!pKind->uids.empty()) {
        dispatch([&pKind](EventHandler& handler) { handler.onGarageItemModified(*pKind); });
        return;
    }
    // Erased before the event, so a handler that looks the key up again already finds it gone.
    m_items.erase(pKind->id);
    dispatch([&pKind](EventHandler& handler) { handler.onGarageItemRemoved(*pKind); });
}

void AccomplishedItemGarage::applyModified(const AccomplishedItemID& key, uidItemUID uid, int operation)
{
    log::push(log::Garage, log::Information, "[ accomplished_item ] receive modified.");
    const std::shared_ptr<AccomplishedItem> pKind = getItemByID(key);
    // This notice carries no item description, so an unknown kind cannot be created from it and is
    // only logged.
    if (!pKind) {
        log::push(log::Garage, log::Error,
                  "[ accomplished_item ][ error ] garage modified, not exist item. id:%s",
                  key.getItemID().toString().c_str());
        return;
    }
    if (operation == kInserted) {
        insertUid(*pKind, uid);
    } else if (operation == kRemoved) {
        // Takes out every match: removing 7 from 7, 9, 7 leaves 9. A uid that is not listed leaves
        // the list unchanged.
        pKind->uids.erase(std::remove(pKind->uids.begin(), pKind->uids.end(), uid), pKind->uids.end());
    } else {
        debug::logAssertFailure("[accomplished_item_garage] unknown operation.");
    }
    // Serves insertions too: the list is then not empty, so modified is raised. Removing the last
    // uid takes the kind out instead.
    settleAfterRemoval(pKind);
}

void AccomplishedItemGarage::receiveNotifyModifiedWithDetail(
    unsigned itemId, unsigned levelCapStep, const GmClProto::t_ItemUID& uid,
    const GmClProto::accomplished_item_garage_operation_t& operation,
    const GmClProto::imaginary_item_with_result& item)
{
    const AccomplishedItemID key(MultiID(itemId), levelCapStep);
    const uidItemUID itemUid = toItemUID(uid);
    const int value = operation.value;
    switch (noticeTiming()) {
    case NoticeTiming::Apply:
        applyModifiedWithDetail(key, itemUid, value, item);
        break;
    case NoticeTiming::Queue:
        log::push(log::Garage, log::Information,
                  "[ accomplished_item ] receive modified with detail during sync item.");
        // The queued call shares one copy of the notice's item, so copying the call copies no item.
        queueModification([this, key, itemUid, value,
                           pItem = std::make_shared<const GmClProto::imaginary_item_with_result>(item)] {
            applyModifiedWithDetail(key, itemUid, value, *pItem);
        });
        break;
    case NoticeTiming::Drop:
        break;
    }
}

void AccomplishedItemGarage::applyModifiedWithDetail(const AccomplishedItemID& key, uidItemUID uid,
                                                     int operation,
                                                     const GmClProto::imaginary_item_with_result& item)
{
    log::push(log::Garage, log::Information, "[ accomplished_item ] receive modified with detail.");
    std::shared_ptr<AccomplishedItem> pKind = getItemByID(key);
    // The notice's item is used only to create a missing kind, which starts with no uids; a kind
    // already in the map keeps its description.
    if (!pKind) {
        if (!hasRoomForKind(key)) {
            return;
        }
        pKind = std::make_shared<AccomplishedItem>(key, toItem(item.item), std::vector<uidItemUID>());
        // Stored before the event below, so a handler can already find the kind by its key.
        m_items.emplace(key, pKind);
    }
    if (operation == kInserted) {
        insertUid(*pKind, uid);
        // Raised for a kind that was already listed as well as for a new one, so a handler must
        // accept the same key more than once.
        dispatch([&pKind](EventHandler& handler) { handler.onGarageItemAdded(*pKind); });
    } else if (operation == kRemoved) {
        pKind->uids.erase(std::remove(pKind->uids.begin(), pKind->uids.end(), uid), pKind->uids.end());
        settleAfterRemoval(pKind);
    }
}

void initialize()
{
    if (!s_pGarage) {
        log::push(log::Garage, log::Information, "[ accomplished_item ] initialize.");
        s_pGarage = createGarage();
    }
    // Installed on each call, even when Garage() had already created the garage, since that
    // function does not touch the port.
    FeaturePorts::install<AccomplishedItemGaragePort>(std::make_unique<AccomplishedItemGaragePortAdapter>());
}

void terminate()
{
    // The port goes first: its adapter calls Garage(), which would create a new garage if a
    // message came in after the reset.
    FeaturePorts::install<AccomplishedItemGaragePort>(nullptr);
    if (s_pGarage) {
        log::push(log::Garage, log::Information, "[ accomplished_item ] terminate.");
        s_pGarage.reset();
    }
}

// The reference is valid until terminate destroys the garage; a call after that creates an empty
// one, so fetch it anew instead of keeping it.
AccomplishedItemGarage& Garage()
{
    if (!s_pGarage) {
        s_pGarage = createGarage();
    }
    return *s_pGarage;
}

std::unique_ptr<AccomplishedItemGarage> createGarage()
{
    return std::make_unique<AccomplishedItemGarage>();
}

} // namespace jqv::accomplished_item_garage
