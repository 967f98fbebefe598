#pragma once

#include "sixth_sense/ItemRequest.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/ScheduledUpdate.h"

#include "system/event/Delegate.h"
#include "system/event/Event.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace jqv::sixth_sense {

// The player's item sets by ascending id, with the request queue that refreshes them. Its
// per-frame step delivers one finished request and starts one queued request. At most
// kMaxItemSets sets are held; item sets are never removed.
class ItemContainer {
public:
    using ItemSets = std::vector<std::shared_ptr<ItemSet>>;
    using Callback = std::function<void(ResultStatus, const ItemSets&)>;
    using Entry = std::tuple<ID, Level, unsigned long long, unsigned long long>;
    using ChangeDelegate = event::Delegate<void(const ItemSets&)>;

    struct RequestInfo {
        Callback callback;
        ItemSets sets;
    };

    static std::shared_ptr<ItemContainer> create();
    virtual ~ItemContainer();
    ItemContainer(const ItemContainer&) = delete;
    ItemContainer& operator=(const ItemContainer&) = delete;

    // Creates or updates each set and raises the change event once with them (not for no entries).
    ItemSets touch(const std::vector<Entry>& entries);
    // Null, with an Error line, when a new set would pass kMaxItemSets.
    std::shared_ptr<ItemSet> touch(const ID& id, const Level& level, unsigned long long createdTime,
                                   unsigned long long lastUpdatedTime);
    bool hasData(const ID& id) const;
    std::shared_ptr<ItemSet> find(const ID& id) const;
    const ItemSets& getItemSets() const { return m_sets; }

    // Queues a request; the callback runs on a later frame with the status and every set.
    void request(Callback&& callback);
    void update(float delta);

    // Slots take the sets that a touch created or updated.
    event::Event<ChangeDelegate> onChanged{m_changed};

protected:
    ItemContainer() = default;

private:
    std::shared_ptr<ItemSet> touchOne(const Entry& entry);
    void deliver();
    void start();
    void expireRequests(bool disconnected);
    void holdWhileBusy();
    void releaseWhenIdle();

    std::weak_ptr<ItemContainer> m_pWeakSelf;
    ItemSets m_sets;
    std::deque<std::shared_ptr<RequestInfo>> m_requests;
    std::deque<std::pair<std::shared_ptr<ItemRequest>, std::shared_ptr<RequestInfo>>> m_deliveries;
    std::vector<std::weak_ptr<ItemRequest>> m_started;
    ChangeDelegate m_changed;
    std::unique_ptr<ScheduledUpdate> m_pUpdate;
    boost::signals2::scoped_connection m_disconnection;
};

} // namespace jqv::sixth_sense
