#include "sixth_sense/ItemContainer.h"

#include "network/NetworkManager.h"
#include "system/logging/Log.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

// Pipelines with queued work or answers to deliver, so that one the model dropped still finishes;
// a process-wide list rather than a self reference, so that nothing is left over at exit.
std::vector<std::shared_ptr<ItemContainer>>& busyPipelines()
{
    static std::vector<std::shared_ptr<ItemContainer>> s_busy;
    return s_busy;
}

} // namespace
namespace {

bool idLess(const std::shared_ptr<ItemSet>& pSet, ID id)
{
    return pSet->getId() < id;
}

} // namespace

std::shared_ptr<ItemContainer> ItemContainer::create()
{
    std::shared_ptr<ItemContainer> pContainer(new ItemContainer());
    pContainer->m_pWeakSelf = pContainer;
    std::weak_ptr<ItemContainer> pWeak = pContainer;
    pContainer->m_pUpdate = std::make_unique<ScheduledUpdate>([pWeak](float delta) {
        if (const auto pSelf = pWeak.lock()) {
            pSelf->update(delta);
        }
    });
    pContainer->m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([pWeak] {
        if (const auto pSelf = pWeak.lock()) {
            pSelf->expireRequests(true);
        }
    });
    return pContainer;
}

ItemContainer::~ItemContainer() = default;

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
        if (m_sets.size() >= kMaxItemSets) {
            log::push(log::SixthSense, log::Error, "Too many sixth senses, dropped. id:%u", id);
            return nullptr;
        }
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
    m_requests.push_back(std::move(pInfo));
    holdWhileBusy();
}

void ItemContainer::update(float)
{
    expireRequests(false);
    deliver();
    start();
    if (m_requests.empty() && m_deliveries.empty()) {
        releaseWhenIdle();
    }
}

void ItemContainer::deliver()
{
    if (m_deliveries.empty()) {
        return;
    }
    const auto [pRequest, pInfo] = std::move(m_deliveries.front());
    m_deliveries.pop_front();
    const ResultStatus status = pRequest ? pRequest->getStatus() : ResultStatus::Success;
    pInfo->callback(status, pInfo->sets);
}

void ItemContainer::start()
{
    if (m_requests.empty()) {
        return;
    }
    const std::shared_ptr<RequestInfo> pInfo = std::move(m_requests.front());
    m_requests.pop_front();
    pInfo->sets = m_sets;
    ItemSets stale;
    std::copy_if(m_sets.begin(), m_sets.end(), std::back_inserter(stale),
                 [](const auto& pSet) { return pSet->isRefreshNeeded(); });
    auto pSelf = m_pWeakSelf.lock();
    auto pRequest = ItemRequest::requestAsync(std::move(stale),
                                              [pSelf, pInfo](const std::shared_ptr<ItemRequest>& pFinished) {
                                                  pSelf->m_deliveries.emplace_back(pFinished, pInfo);
                                                  pSelf->holdWhileBusy();
                                              });
    if (!pRequest->isFinished()) {
        m_started.push_back(pRequest);
    }
}

void ItemContainer::expireRequests(bool disconnected)
{
    m_started.erase(std::remove_if(m_started.begin(), m_started.end(),
                                   [](const auto& pWeak) {
                                       const auto pRequest = pWeak.lock();
                                       return !pRequest || pRequest->isFinished();
                                   }),
                    m_started.end());
    const std::int64_t now = engine::Clock::current().monotonicNanoseconds();
    const auto started = m_started;
    for (const auto& pWeak : started) {
        if (const auto pRequest = pWeak.lock()) {
            pRequest->expire(now, disconnected);
        }
    }
}

void ItemContainer::holdWhileBusy()
{
    auto& busy = busyPipelines();
    if (std::find(busy.begin(), busy.end(), m_pWeakSelf.lock()) == busy.end()) {
        busy.push_back(m_pWeakSelf.lock());
    }
}

void ItemContainer::releaseWhenIdle()
{
    // The scheduled step holds the pipeline while it runs.
    auto& busy = busyPipelines();
    busy.erase(std::remove(busy.begin(), busy.end(), m_pWeakSelf.lock()), busy.end());
}

} // namespace jqv::sixth_sense
