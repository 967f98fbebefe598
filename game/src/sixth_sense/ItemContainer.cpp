/*
 * Holds the item sets sorted by id and refreshes the stale ones through queued requests. touch()
 * creates or updates sets and then raises the change event. request() only queues; startRequest()
 * later picks the sets to query, and deliverAnswer() hands the status and the sets to the
 * callback.
 */
#include "sixth_sense/ItemContainer.h"

#include "base/logging/Log.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

bool idLess(const std::shared_ptr<ItemSet>& pSet, ID id)
{
    return pSet->getId() < id;
}

} // namespace

std::shared_ptr<ItemContainer> ItemContainer::create()
{
    // The constructor is protected, so make_shared can't reach it.
    std::shared_ptr<ItemContainer> pContainer(new ItemContainer());
    attach(pContainer);
    return pContainer;
}

ItemContainer::~ItemContainer() = default;

// An id given twice appears twice in the result as the same set, with the later entry's values. If
// each entry is dropped, the event still goes out, with an empty list.
ItemContainer::ItemSets ItemContainer::touch(const std::vector<Entry>& entries)
{
    ItemSets touched;
    for (const Entry& entry : entries) {
        if (auto pSet = touchOne(entry)) {
            touched.push_back(std::move(pSet));
        }
    }
    if (!entries.empty()) {
        m_changed(touched);
    }
    return touched;
}

std::shared_ptr<ItemSet> ItemContainer::touch(const ID& id, const Level& level,
                                              unsigned long long createdTime,
                                              unsigned long long lastUpdatedTime)
{
    const ItemSets touched = touch(std::vector<Entry>{{id, level, createdTime, lastUpdatedTime}});
    return touched.empty() ? nullptr : touched.front();
}

std::shared_ptr<ItemSet> ItemContainer::touchOne(const Entry& entry)
{
    const auto& [id, level, createdTime, lastUpdatedTime] = entry;
    auto at = std::lower_bound(m_sets.begin(), m_sets.end(), id, idLess);
    if (at == m_sets.end() || (*at)->getId() != id) {
        // The limit stops only new ids; sets already held are still updated when the container is
        // full.
        if (m_sets.size() >= kMaxItemSets) {
            log::push(log::SixthSense, log::Error, "Too many sixth senses, dropped. id:%u", id);
            return nullptr;
        }
        // insert() may reallocate the vector, so the iterator is taken anew from its result.
        at = m_sets.insert(at, std::make_shared<ItemSet>(id));
    }
    (*at)->setLevel(level);
    (*at)->setTimes(createdTime, lastUpdatedTime);
    return *at;
}

bool ItemContainer::hasData(const ID& id) const
{
    return find(id) != nullptr;
}

std::shared_ptr<ItemSet> ItemContainer::find(const ID& id) const
{
    const auto at = std::lower_bound(m_sets.begin(), m_sets.end(), id, idLess);
    return at != m_sets.end() && (*at)->getId() == id ? *at : nullptr;
}

void ItemContainer::request(Callback&& callback)
{
    auto pInfo = std::make_shared<RequestInfo>();
    pInfo->callback = std::move(callback);
    enqueue(std::move(pInfo));
}

std::shared_ptr<ItemRequest> ItemContainer::startRequest(const std::shared_ptr<RequestInfo>& pInfo)
{
    // Copied when the request starts, not when it is queued, so sets touched during the wait are
    // included and ones created later are not.
    pInfo->sets = m_sets;
    ItemSets stale;
    // Only stale sets are queried: with five sets and two stale, two go to the server and the
    // callback still gets five.
    std::copy_if(m_sets.begin(), m_sets.end(), std::back_inserter(stale),
                 [](const auto& pSet) { return pSet->isRefreshNeeded(); });
    return ItemRequest::requestAsync(std::move(stale), deliveryOf(pInfo));
}

void ItemContainer::deliverAnswer(const ItemRequest& request, RequestInfo& info)
{
    info.callback(request.getStatus(), info.sets);
}

} // namespace jqv::sixth_sense
