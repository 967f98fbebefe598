#include "sixth_sense/SrcCache.h"

#include "network/NetworkManager.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

// Pipelines with queued work or answers to deliver, so that one the model dropped still finishes;
// a process-wide list rather than a self reference, so that nothing is left over at exit.
std::vector<std::shared_ptr<SrcCache>>& busyPipelines()
{
    static std::vector<std::shared_ptr<SrcCache>> s_busy;
    return s_busy;
}

} // namespace

std::shared_ptr<SrcCache> SrcCache::create()
{
    std::shared_ptr<SrcCache> pCache(new SrcCache());
    pCache->m_pWeakSelf = pCache;
    std::weak_ptr<SrcCache> pWeak = pCache;
    pCache->m_pUpdate = std::make_unique<ScheduledUpdate>([pWeak](float delta) {
        if (const auto pSelf = pWeak.lock()) {
            pSelf->update(delta);
        }
    });
    pCache->m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([pWeak] {
        if (const auto pSelf = pWeak.lock()) {
            pSelf->expireRequests(true);
        }
    });
    return pCache;
}

SrcCache::SrcCache() : m_cache(kInitialBuckets)
{
    m_cache.max_load_factor(1.0F);
}

SrcCache::~SrcCache() = default;

bool SrcCache::request(std::vector<ID>&& ids, Callback&& callback)
{
    auto pInfo = std::make_shared<RequestInfo>();
    pInfo->ids = std::move(ids);
    pInfo->callback = std::move(callback);
    m_requests.push_back(std::move(pInfo));
    holdWhileBusy();
    return true;
}

bool SrcCache::hasCache(const ID& id) const
{
    return m_cache.count(id) != 0;
}

void SrcCache::update(float)
{
    expireRequests(false);
    deliver();
    start();
    if (m_requests.empty() && m_deliveries.empty()) {
        releaseWhenIdle();
    }
}

void SrcCache::deliver()
{
    if (m_deliveries.empty()) {
        return;
    }
    const auto [pRequest, pInfo] = std::move(m_deliveries.front());
    m_deliveries.pop_front();
    const ResultStatus status = pRequest ? pRequest->getStatus() : ResultStatus::Success;
    if (status == ResultStatus::Success && pRequest && pRequest->getResponse()) {
        for (const auto& pItem : pRequest->getResponse()->items) {
            m_cache[pItem->getId()] = pItem;
        }
    }
    SrcItems answer;
    for (const ID id : pInfo->ids) {
        const auto found = m_cache.find(id);
        if (found != m_cache.end()) {
            answer.push_back(found->second);
        }
    }
    pInfo->callback(status, answer);
}

void SrcCache::start()
{
    if (m_requests.empty()) {
        return;
    }
    const std::shared_ptr<RequestInfo> pInfo = std::move(m_requests.front());
    m_requests.pop_front();
    // Each uncached id goes out once: one record can never answer two copies of it.
    std::vector<ID> missing;
    for (const ID id : pInfo->ids) {
        if (!hasCache(id) && std::find(missing.begin(), missing.end(), id) == missing.end()) {
            missing.push_back(id);
        }
    }
    auto pSelf = m_pWeakSelf.lock();
    auto pRequest = SrcRequest::requestAsync(std::move(missing),
                                             [pSelf, pInfo](const std::shared_ptr<SrcRequest>& pFinished) {
                                                 pSelf->m_deliveries.emplace_back(pFinished, pInfo);
                                                 pSelf->holdWhileBusy();
                                             });
    if (!pRequest->isFinished()) {
        m_started.push_back(pRequest);
    }
}

void SrcCache::expireRequests(bool disconnected)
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

void SrcCache::holdWhileBusy()
{
    auto& busy = busyPipelines();
    if (std::find(busy.begin(), busy.end(), m_pWeakSelf.lock()) == busy.end()) {
        busy.push_back(m_pWeakSelf.lock());
    }
}

void SrcCache::releaseWhenIdle()
{
    // The scheduled step holds the pipeline while it runs.
    auto& busy = busyPipelines();
    busy.erase(std::remove(busy.begin(), busy.end(), m_pWeakSelf.lock()), busy.end());
}

} // namespace jqv::sixth_sense
