#pragma once

#include "sixth_sense/ItemRequest.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/RequestPipeline.h"

#include "base/event/Delegate.h"
#include "base/event/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace jqv::sixth_sense {

// A queued refresh: its callback gets the status and every set.
struct ItemContainerRequestInfo {
    using Callback = std::function<void(ResultStatus, const std::vector<std::shared_ptr<ItemSet>>&)>;

    Callback callback;
    std::vector<std::shared_ptr<ItemSet>> sets;
};

// The player's item sets by ascending id, with the request queue that refreshes them. At most
// kMaxItemSets sets are held; item sets are never removed.
class ItemContainer : public RequestPipeline<ItemContainer, ItemRequest, ItemContainerRequestInfo> {
public:
    using ItemSets = std::vector<std::shared_ptr<ItemSet>>;
    using RequestInfo = ItemContainerRequestInfo;
    using Callback = RequestInfo::Callback;
    using Entry = std::tuple<ID, Level, unsigned long long, unsigned long long>;
    using ChangeDelegate = event::Delegate<void(const ItemSets&)>;

    static std::shared_ptr<ItemContainer> create();
    ~ItemContainer() override;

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

    // Slots take the sets that a touch created or updated.
    event::Event<ChangeDelegate> onChanged{m_changed};

protected:
    ItemContainer() = default;

private:
    std::shared_ptr<ItemSet> touchOne(const Entry& entry);
    std::shared_ptr<ItemRequest> startRequest(const std::shared_ptr<RequestInfo>& pInfo) override;
    void deliverAnswer(const ItemRequest& request, RequestInfo& info) override;

    ItemSets m_sets;
    ChangeDelegate m_changed;
};

} // namespace jqv::sixth_sense
