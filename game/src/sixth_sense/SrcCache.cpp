/*
 * Answers requests for source records from a map that keeps what earlier requests fetched. A
 * queued request goes to the server only for the ids the map lacks; when that fetch ends, its
 * records enter the map first and the callback's list is then read back from the map, so cached
 * and fresh records take the same path.
 */
#include "sixth_sense/SrcCache.h"

#include <algorithm>

namespace jqv::sixth_sense {

std::shared_ptr<SrcCache> SrcCache::create()
{
    std::shared_ptr<SrcCache> pCache(new SrcCache());
    attach(pCache);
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
    enqueue(std::move(pInfo));
    return true;
}

bool SrcCache::hasCache(const ID& id) const
{
    return m_cache.count(id) != 0;
}

std::shared_ptr<SrcRequest> SrcCache::startRequest(const std::shared_ptr<RequestInfo>& pInfo)
{
    // Each uncached id goes out once: one record can never answer two copies of it.
    std::vector<ID> missing;
    for (const ID id : pInfo->ids) {
        if (!hasCache(id) && std::find(missing.begin(), missing.end(), id) == missing.end()) {
            missing.push_back(id);
        }
    }
    return SrcRequest::requestAsync(std::move(missing), deliveryOf(pInfo));
}

void SrcCache::deliverAnswer(const SrcRequest& request, RequestInfo& info)
{
    // A failed fetch adds nothing to the map, yet the callback still runs with that status and the
    // asked records that were cached before.
    if (request.getStatus() == ResultStatus::Success && request.getResponse()) {
        for (const auto& pItem : request.getResponse()->items) {
            m_cache[pItem->getId()] = pItem;
        }
    }
    SrcItems answer;
    for (const ID id : info.ids) {
        const auto found = m_cache.find(id);
        // An id without a record is skipped, so the answer can be shorter than the asked list: 5,
        // 7, 9 with 7 unknown gives two records.
        if (found != m_cache.end()) {
            answer.push_back(found->second);
        }
    }
    info.callback(request.getStatus(), answer);
}

} // namespace jqv::sixth_sense
