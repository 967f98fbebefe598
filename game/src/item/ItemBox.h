#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemInfoDevideSendParam.h"
#include "item/ItemOne.h"
#include "item/ItemUID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jqv {

class ItemBoxEventHandler;

// One owned box, a mirror of the server's: it changes only when item messages arrive and announces
// every change to its listeners.
class ItemBox {
public:
    enum State : int { kIdle = 0, kReceiving = 1, kReceived = 2 };

    // A second use or discard of one item waits this long for the item's next message.
    static constexpr std::int64_t kRequestHoldNanoseconds = 15'000'000'000;

    ItemBox(e_ItemBoxType type, std::uint64_t ownerCUID);
    ItemBox(const ItemBox& other) = default;
    ItemBox& operator=(const ItemBox& other) = delete;
    virtual ~ItemBox() = default;

    virtual e_ItemBoxType getItemBoxType() const { return m_type; }
    virtual std::uint64_t getOwnerCUID() const { return m_ownerCUID; }

    unsigned getMaxCapacity() const { return m_maxCapacity; }
    unsigned getCapacity() const { return m_capacity; }
    State getState() const { return m_state; }
    const std::vector<uidItemUID>& getOrder() const { return m_order; }
    std::size_t getItemCount() const { return m_items.size(); }

    // Every item, in no particular order.
    std::vector<std::shared_ptr<ItemOne>> enumItems() const;
    bool containsItem(const uidItemUID& uid) const { return m_items.count(uid) != 0; }
    std::shared_ptr<ItemOne> getItemByUID(const uidItemUID& uid) const;
    // The item without sharing it, for a caller that reads it at once; null when the box holds none.
    const ItemOne* findItem(const uidItemUID& uid) const;

    // Applies one item message: removals are announced at once, then the additions, then the changes.
    void receiveInfo(std::vector<std::shared_ptr<ItemOne>>&& items);
    void removeItem(const uidItemUID& uid);
    void clearItems();
    void receiveDevideSendInfo(const ItemInfoDevideSendParam& param);
    void receiveWeaponOrder(std::vector<uidItemUID>&& order);
    void extendsBoxCapacity(unsigned capacity, unsigned maxCapacity);

    void addEventHandler(ItemBoxEventHandler* pHandler);
    void removeEventHandler(ItemBoxEventHandler* pHandler);
    std::size_t getEventHandlerCount() const { return m_handlers.size(); }

    // Requests to the server; the answer comes back as item messages. One of each per item is in
    // flight: a repeat waits for the item's next message or 15 s.
    void useItem(const uidItemUID& uid);
    void deleteItem(const uidItemUID& uid, int count);

private:
    enum class Action : int { kUse = 0, kDelete = 1 };

    void announce(const std::function<void(ItemBoxEventHandler&)>& call);
    bool holdRequest(const uidItemUID& uid, Action action);

    e_ItemBoxType m_type;
    std::uint64_t m_ownerCUID;
    unsigned m_maxCapacity = 0;
    unsigned m_capacity = 0;
    State m_state = kIdle;
    std::unordered_map<uidItemUID, std::shared_ptr<ItemOne>> m_items;
    std::vector<uidItemUID> m_order;
    std::vector<ItemBoxEventHandler*> m_handlers;
    // The monotonic time each (item, action) request was sent at, cleared by the item's next message.
    std::vector<std::pair<std::pair<uidItemUID, Action>, std::int64_t>> m_pendingRequests;
};

} // namespace jqv
