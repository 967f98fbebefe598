#pragma once

#include "sixth_sense/RequestPipeline.h"
#include "sixth_sense/SrcItem.h"
#include "sixth_sense/SrcRequest.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv::sixth_sense {

// A queued fetch: its callback gets the status and the cached records of the asked ids.
struct SrcCacheRequestInfo {
    using Callback = std::function<void(ResultStatus, const std::vector<std::shared_ptr<SrcItem>>&)>;

    std::vector<ID> ids;
    Callback callback;
};

// The source data fetched during the model's life; it only grows.
class SrcCache : public RequestPipeline<SrcCache, SrcRequest, SrcCacheRequestInfo> {
public:
    using SrcItems = std::vector<std::shared_ptr<SrcItem>>;
    using RequestInfo = SrcCacheRequestInfo;
    using Callback = RequestInfo::Callback;

    static std::shared_ptr<SrcCache> create();
    ~SrcCache() override;

    // Queues a request and returns true; the callback gets the cached records of the asked ids in
    // the asked order on a later frame.
    bool request(std::vector<ID>&& ids, Callback&& callback);
    bool hasCache(const ID& id) const;

protected:
    SrcCache();

private:
    std::shared_ptr<SrcRequest> startRequest(const std::shared_ptr<RequestInfo>& pInfo) override;
    void deliverAnswer(const SrcRequest& request, RequestInfo& info) override;

    static constexpr std::size_t kInitialBuckets = 10;

    std::unordered_map<ID, std::shared_ptr<SrcItem>, IDHasher> m_cache;
};

} // namespace jqv::sixth_sense
