#pragma once

#include "sixth_sense/ScheduledUpdate.h"
#include "sixth_sense/SrcItem.h"
#include "sixth_sense/SrcRequest.h"

#include <boost/signals2/connection.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jqv::sixth_sense {

// The source data fetched during the model's life; it only grows. Its per-frame step delivers one
// finished request and starts one queued request.
class SrcCache {
public:
    using SrcItems = std::vector<std::shared_ptr<SrcItem>>;
    using Callback = std::function<void(ResultStatus, const SrcItems&)>;

    struct RequestInfo {
        std::vector<ID> ids;
        Callback callback;
    };

    static std::shared_ptr<SrcCache> create();
    virtual ~SrcCache();
    SrcCache(const SrcCache&) = delete;
    SrcCache& operator=(const SrcCache&) = delete;

    // Queues a request and returns true; the callback gets the cached records of the asked ids in
    // the asked order on a later frame.
    bool request(std::vector<ID>&& ids, Callback&& callback);
    bool hasCache(const ID& id) const;
    void update(float delta);
    std::weak_ptr<SrcCache> getWeakSelf() const { return m_pWeakSelf; }

protected:
    SrcCache();

private:
    void deliver();
    void start();
    void expireRequests(bool disconnected);
    void holdWhileBusy();
    void releaseWhenIdle();

    static constexpr std::size_t kInitialBuckets = 10;

    std::weak_ptr<SrcCache> m_pWeakSelf;
    std::unordered_map<ID, std::shared_ptr<SrcItem>, IDHasher> m_cache;
    std::deque<std::shared_ptr<RequestInfo>> m_requests;
    std::deque<std::pair<std::shared_ptr<SrcRequest>, std::shared_ptr<RequestInfo>>> m_deliveries;
    std::vector<std::weak_ptr<SrcRequest>> m_started;
    std::unique_ptr<ScheduledUpdate> m_pUpdate;
    boost::signals2::scoped_connection m_disconnection;
};

} // namespace jqv::sixth_sense
