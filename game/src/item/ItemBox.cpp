/*
 * Holds the items of one box by UID, applies server updates to them and tells registered handlers
 * what changed. Updates arrive through the receive methods, which change the box and then announce
 * it, except that removals are announced first. Use and delete requests go out to the server
 * without touching the items here; the box changes only when an update comes back. A short hold
 * per item and action keeps the same request from being sent repeatedly, and an update for that
 * item lifts it.
 */
#include "item/ItemBox.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "item/ItemBoxEventHandler.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "engine/time/Clock.h"
#include "protocol/item_fusion_garage.h"

#include <algorithm>

namespace jqv {

ItemBox::ItemBox(e_ItemBoxType type, std::uint64_t ownerCUID) : m_type(type), m_ownerCUID(ownerCUID)
{
}

std::vector<std::shared_ptr<ItemOne>> ItemBox::enumItems() const
{
    std::vector<std::shared_ptr<ItemOne>> items;
    items.reserve(m_items.size());
    for (const auto& entry : m_items) {
        items.push_back(entry.second);
    }
    return items;
}

std::shared_ptr<ItemOne> ItemBox::getItemByUID(const uidItemUID& uid) const
{
    const auto found = m_items.find(uid);
    return found != m_items.end() ? found->second : nullptr;
}

// Returns a borrowed pointer that is valid only while the box or another owner keeps the item;
// getItemByUID shares ownership instead.
const ItemOne* ItemBox::findItem(const uidItemUID& uid) const
{
    const auto found = m_items.find(uid);
    return found != m_items.end() ? found->second.get() : nullptr;
}

void ItemBox::receiveInfo(std::vector<std::shared_ptr<ItemOne>>&& items)
{
    // Additions and changes are collected and announced after the loop, so handlers see the box
    // with the whole batch applied.
    std::vector<uidItemUID> added;
    std::vector<uidItemUID> changed;
    for (std::shared_ptr<ItemOne>& pItem : items) {
        if (!pItem) {
            continue;
        }
        const uidItemUID uid = pItem->getItemUID();
        // An update for an item ends the hold on both its use and its delete request. This runs
        // before the stack check, so an update that removes the item lifts them too.
        m_pendingRequests.erase(std::remove_if(m_pendingRequests.begin(), m_pendingRequests.end(),
                                               [uid](const auto& entry) { return entry.first.first == uid; }),
                                m_pendingRequests.end());
        // A stack count of 0 means the item is gone. Its removal is announced right away, ahead of
        // the batch's additions and changes.
        if (pItem->getStackCount() == 0) {
            removeItem(uid);
            continue;
        }
        // Set before the move below, which leaves pItem empty.
        pItem->parentBox = this;
        auto found = m_items.find(uid);
        if (found != m_items.end()) {
            // The entry gets a new object instead of being updated in place, so a shared pointer
            // obtained earlier still shows the old values.
            found->second = std::move(pItem);
            changed.push_back(uid);
        } else {
            m_items.emplace(uid, std::move(pItem));
            added.push_back(uid);
        }
    }
    // Exceeding the capacity is only logged; the items stay in the box.
    if (m_capacity < m_items.size()) {
        log::push(log::Item, log::Error, "[ERROR] [ITEM BOX] The size of the box is over capacity.");
    }
    if (!added.empty()) {
        announce([this, &added](ItemBoxEventHandler& handler) { handler.onItemAdded(*this, added); });
    }
    if (!changed.empty()) {
        announce(
            [this, &changed](ItemBoxEventHandler& handler) { handler.onItemInfoChanged(*this, changed); });
    }
}

void ItemBox::removeItem(const uidItemUID& uid)
{
    if (!containsItem(uid)) {
        return;
    }
    const std::vector<uidItemUID> removed{uid};
    // Announced before the erase so that handlers can still look the item up by its UID.
    announce([this, &removed](ItemBoxEventHandler& handler) { handler.onItemRemoved(*this, removed); });
    m_items.erase(uid);
}

void ItemBox::clearItems()
{
    if (!m_items.empty()) {
        std::vector<uidItemUID> removed;
        removed.reserve(m_items.size());
        for (const auto& entry : m_items) {
            removed.push_back(entry.first);
        }
        // One announcement covers all the UIDs, again while the items are still present. An empty
        // box announces nothing.
        announce([this, &removed](ItemBoxEventHandler& handler) { handler.onItemRemoved(*this, removed); });
        m_items.clear();
    }
    m_state = kIdle;
}

void ItemBox::receiveDevideSendInfo(const ItemInfoDevideSendParam& param)
{
    if (param == ItemInfoDevideSendParam::kBegin) {
        // clearItems sets the state to idle, so the receiving state has to be set after it.
        clearItems();
        m_state = kReceiving;
    } else if (param == ItemInfoDevideSendParam::kEnd) {
        m_state = kReceived;
    }
    // Copied so that every handler called gets the same state, even if one of them changes the
    // box. A parameter that is neither begin nor end leaves the state as it was but is still
    // announced.
    const State state = m_state;
    announce([this, state](ItemBoxEventHandler& handler) { handler.onBoxStateChanged(*this, state); });
}

void ItemBox::receiveWeaponOrder(std::vector<uidItemUID>&& order)
{
    // An order longer than the capacity is logged but stored and announced all the same.
    if (m_capacity < order.size()) {
        log::push(log::Item, log::Error, "It is larger than the maximum permissible dose of a former box.");
    }
    m_order = std::move(order);
    announce([this](ItemBoxEventHandler& handler) { handler.onItemOrderChanged(*this, m_order); });
}

void ItemBox::extendsBoxCapacity(unsigned capacity, unsigned maxCapacity)
{
    m_capacity = capacity;
    m_maxCapacity = maxCapacity;
    announce(
        [this, capacity](ItemBoxEventHandler& handler) { handler.onBoxCapacityExtended(*this, capacity); });
}

void ItemBox::addEventHandler(ItemBoxEventHandler* pHandler)
{
    if (pHandler == nullptr) {
        debug::logAssertFailure("pHander is null");
        return;
    }
    // Registering a handler twice has no effect, so it is called once per event. The box stores a
    // raw pointer and does not own the handler, which must be removed before it is destroyed.
    if (std::find(m_handlers.begin(), m_handlers.end(), pHandler) == m_handlers.end()) {
        m_handlers.push_back(pHandler);
    }
}

void ItemBox::removeEventHandler(ItemBoxEventHandler* pHandler)
{
    if (pHandler == nullptr) {
        debug::logAssertFailure("pHander is null");
        return;
    }
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), pHandler), m_handlers.end());
}

void ItemBox::announce(const std::function<void(ItemBoxEventHandler&)>& call)
{
    // A listener may register or release listeners while it is called: the loop runs over a
    // snapshot, skips one removed meanwhile and leaves one added to the next event.
    const std::vector<ItemBoxEventHandler*> snapshot = m_handlers;
    for (ItemBoxEventHandler* pHandler : snapshot) {
        if (std::find(m_handlers.begin(), m_handlers.end(), pHandler) != m_handlers.end()) {
            call(*pHandler);
        }
    }
}

// Returns true if the request may be sent and records the time. The key pairs UID and action, so a
// held use does not block a delete of the same item. A repeat within the hold time is refused
// without extending the hold; once the full time has passed, it is allowed and the hold starts
// anew.
bool ItemBox::holdRequest(const uidItemUID& uid, Action action)
{
    // A monotonic clock keeps the hold independent of changes to the system time.
    const std::int64_t now = engine::Clock::current().monotonicNanoseconds();
    const auto key = std::make_pair(uid, action);
    for (auto& entry : m_pendingRequests) {
        if (entry.first == key) {
            if (now - entry.second < kRequestHoldNanoseconds) {
                log::push(log::Item, log::Warning, "[ITEM BOX] request for item %llu is still in flight",
                          static_cast<unsigned long long>(uid));
                return false;
            }
            entry.second = now;
            return true;
        }
    }
    m_pendingRequests.emplace_back(key, now);
    return true;
}

void ItemBox::useItem(const uidItemUID& uid)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    // The connection is checked first: holdRequest records the request, and without a connection
    // that would block a retry although nothing was sent.
    if (pContract == nullptr || !holdRequest(uid, Action::kUse)) {
        return;
    }
    pContract->C_GMCL_ITEM_USE_REQ(m_type, toProtocolItemUID(uid));
}

void ItemBox::deleteItem(const uidItemUID& uid, int count)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr || !holdRequest(uid, Action::kDelete)) {
        return;
    }
    // The protocol takes a list, so a single deletion is sent as a list of one entry.
    GmClProto::t_arrItemTrushParam params;
    GmClProto::t_ItemTrushParam param;
    param.uid = toProtocolItemUID(uid);
    param.iCount = count;
    params.add(param);
    pContract->C_GMCL_ITEM_TRUSH_REQ(m_type, params);
}

} // namespace jqv
