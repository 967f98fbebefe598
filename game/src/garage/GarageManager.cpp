/*
 * Keeps the client's copy of the stored garage kinds in step with the server, one entry per key.
 * Snapshot blocks fill the copy, and each accepted block ends by calling for the next fetch.
 * Change notices set a count, remove a kind or put in a fresh one, and then tell the handlers; a
 * notice that comes during a sync may be queued as a call to the same apply method. One shared
 * manager holds all this, and initialize and terminate also install and remove the ports that lead
 * to it.
 */
#include "garage/GarageManager.h"

#include "garage/GarageItemListPort.h"
#include "garage/GaragePortAdapter.h"
#include "garage/SnapshotCopyImpl.h"
#include "item/NetworkClient.h"
#include "network/port/FeaturePorts.h"
#include "network/port/GaragePort.h"

#include "protocol/item_fusion_garage.h"

namespace jqv::garage {

// Instantiates the snapshot template for the garage here, where the implementation header is
// included.
template class SnapshotCopy<GarageCopyTraits>;

namespace {

// The kind a protocol item describes: its item, count and key, the key from the converted item.
std::shared_ptr<GarageItemOne> toGarageItemOne(const GmClProto::imaginary_item_t& record, unsigned count)
{
    auto pKind = std::make_shared<GarageItemOne>();
    pKind->pItem = std::make_shared<ItemOne>(item::NetworkClient::toItemOne(record));
    pKind->count = count;
    // Without a master record the protocol's raw id is used, so the kind still gets a key.
    const MultiID itemID =
        pKind->pItem->src ? pKind->pItem->src->id : MultiID(static_cast<std::uint32_t>(record.id));
    pKind->id = GarageItemID(itemID, pKind->pItem->getLevelCapStep());
    return pKind;
}

} // namespace

// The snapshot exchange reaches the garage's own protocol calls through these three functions.
// Create names no session, whereas fetch and delete must pass one.
void GarageCopyTraits::sendCreate(GmClContract& contract, unsigned requestId)
{
    contract.C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT(requestId);
}

void GarageCopyTraits::sendFetch(GmClContract& contract, unsigned requestId, unsigned sessionId,
                                 unsigned blockId)
{
    contract.C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT(requestId, sessionId, blockId);
}

void GarageCopyTraits::sendDelete(GmClContract& contract, unsigned requestId, unsigned sessionId)
{
    contract.C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT(requestId, sessionId);
}

std::unique_ptr<GarageManager> GarageManager::s_pInstance;

void GarageManager::initialize()
{
    // An earlier getInstance may already have made the manager; it is kept with its items, and the
    // ports are installed in either case.
    if (!s_pInstance) {
        s_pInstance = std::make_unique<GarageManager>();
    }
    log::push(log::Garage, log::Information, "[ garage ] initialize.");
    FeaturePorts::install<GaragePort>(std::make_unique<GaragePortAdapter>());
    FeaturePorts::install<ItemListGaragePort>(std::make_unique<GarageItemListPort>());
}

GarageManager* GarageManager::getInstance()
{
    // Makes a manager on demand but installs no ports; that takes initialize.
    if (!s_pInstance) {
        s_pInstance = std::make_unique<GarageManager>();
    }
    return s_pInstance.get();
}

void GarageManager::terminate()
{
    log::push(log::Garage, log::Information, "[ garage ] terminate.");
    // The ports go before the manager: the list port calls getInstance, which would make a new
    // manager if asked after the reset.
    FeaturePorts::install<ItemListGaragePort>(nullptr);
    FeaturePorts::install<GaragePort>(nullptr);
    s_pInstance.reset();
}

GarageItemOne* GarageManager::getItemByID(const GarageItemID& id) const
{
    const auto found = m_items.find(id);
    // The pointer is borrowed from the copy and may dangle once the kind is removed or replaced,
    // so look it up again instead of keeping it.
    return found == m_items.end() ? nullptr : found->second.get();
}

void GarageManager::enumItems(std::vector<GarageItemOne*>& items) const
{
    // Earlier contents are dropped. The pointers are borrowed, as in getItemByID, and come in the
    // map's own order.
    items.clear();
    items.reserve(m_items.size());
    for (const auto& entry : m_items) {
        items.push_back(entry.second.get());
    }
}

void GarageManager::receiveFetchSnapshot(unsigned requestId, const GmClProto::item_result& result,
                                         const GmClProto::imaginary_items_with_result& items)
{
    // A refused answer stores nothing and asks for no further block.
    if (!acceptFetchSnapshot(requestId, result)) {
        return;
    }
    for (const GmClProto::imaginary_item_with_result& entry : items.get()) {
        // A non-zero result drops this entry alone; the rest of the block is still stored.
        if (entry.result.value != 0) {
            continue;
        }
        std::shared_ptr<GarageItemOne> pKind = toGarageItemOne(entry.item, entry.item.ulStack);
        // The kind stored first stays.
        if (m_items.count(pKind->id) == 0 && hasRoomForKind(pKind->id)) {
            // The key is copied first, so that it does not depend on the pointer that the next
            // call gives away.
            const GarageItemID key = pKind->id;
            m_items.emplace(key, std::move(pKind));
        }
    }
    // Comes after the loop, so the whole block is stored before the exchange goes on.
    requestFetchSnapshot();
}

void GarageManager::receiveNotifyGarageModified(unsigned itemId, unsigned levelCapStep, unsigned count)
{
    const GarageItemID key(MultiID(itemId), levelCapStep);
    switch (noticeTiming()) {
    case NoticeTiming::Apply:
        applyModified(key, count);
        break;
    case NoticeTiming::Queue:
        log::push(log::Garage, log::Information, "[ garage ] receive modified during sync item.");
        // Key and count are captured by value because the call runs after this method has
        // returned. The kind is looked up only then, so the notice meets the copy as it is at that
        // time.
        queueModification([this, key, count] { applyModified(key, count); });
        break;
    case NoticeTiming::Drop:
        break;
    }
}

void GarageManager::applyModified(const GarageItemID& key, unsigned count)
{
    log::push(log::Garage, log::Information, "[ garage ] receive modified.");
    const auto found = m_items.find(key);
    // A kind missing from the copy cannot be added here, since this notice brings only numbers and
    // no item.
    if (found == m_items.end()) {
        log::push(log::Garage, log::Error, "[ garage ][ error ] garage modified, not exist item. id:%s",
                  key.getItemID().toString().c_str());
        return;
    }
    // Shares ownership, so the kind outlives the erase below and the handlers can still read it.
    // The iterator alone would not keep it.
    const std::shared_ptr<GarageItemOne> pKind = found->second;
    // The count is the new total, not a difference: 3 sets the stock to 3, and 0 removes the kind.
    if (count != 0) {
        pKind->count = count;
        dispatch([&pKind](GarageEventHandler& handler) { handler.onGarageItemModified(*pKind); });
        return;
    }
    // Erased before the handlers run, so a handler that looks the kind up by its id gets null.
    m_items.erase(found);
    dispatch([&pKind](GarageEventHandler& handler) { handler.onGarageItemRemoved(*pKind); });
}

void GarageManager::receiveNotifyGarageModifiedWithDetail(unsigned itemId, unsigned levelCapStep,
                                                          unsigned count,
                                                          const GmClProto::imaginary_item_with_result& item)
{
    const GarageItemID key(MultiID(itemId), levelCapStep);
    switch (noticeTiming()) {
    case NoticeTiming::Apply:
        applyModifiedWithDetail(key, count, item);
        break;
    case NoticeTiming::Queue:
        log::push(log::Garage, log::Information, "[ garage ] receive modified with detail during sync item.");
        // The queued call shares one copy of the notice's item, so copying the call copies no item.
        queueModification(
            [this, key, count, pItem = std::make_shared<const GmClProto::imaginary_item_with_result>(item)] {
                applyModifiedWithDetail(key, count, *pItem);
            });
        break;
    case NoticeTiming::Drop:
        break;
    }
}

void GarageManager::applyModifiedWithDetail(const GarageItemID& key, unsigned count,
                                            const GmClProto::imaginary_item_with_result& item)
{
    log::push(log::Garage, log::Information, "[ garage ] receive modified with detail.");
    // The count comes from the notice, whereas a snapshot entry takes it from the item's own
    // ulStack.
    std::shared_ptr<GarageItemOne> pKind = toGarageItemOne(item.item, count);
    // A notice whose item names another kind would lose one kind silently and announce another.
    if (pKind->id != key) {
        log::push(log::Garage, log::Error,
                  "[ garage ][ error ] modified with detail, item does not match. id:%s",
                  key.getItemID().toString().c_str());
        return;
    }
    // The old entry has to go first, because emplace does not overwrite an existing key. It also
    // means that the kind being replaced no longer takes up a place when room is checked.
    m_items.erase(key);
    if (!hasRoomForKind(key)) {
        return;
    }
    // Copied, not moved, because the dispatch below still reads pKind. Handlers hear of an
    // addition even when the kind replaced an older entry.
    m_items.emplace(key, pKind);
    dispatch([&pKind](GarageEventHandler& handler) { handler.onGarageItemAdded(*pKind); });
}

} // namespace jqv::garage
