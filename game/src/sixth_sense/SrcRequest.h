#pragma once

#include "sixth_sense/QueryState.h"
#include "sixth_sense/SrcItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace jqv::sixth_sense {

// Fetches the source data of some ids in batches of 20, at most 20 batches in flight.
class SrcRequest : public std::enable_shared_from_this<SrcRequest> {
public:
    using Callback = std::function<void(const std::shared_ptr<SrcRequest>&)>;

    static constexpr std::size_t kBatchSize = 20;
    static constexpr std::size_t kMaxInFlight = 20;

    class Query : public QueryState {
    public:
        explicit Query(std::vector<ID>&& ids);
        const std::vector<ID>& getIds() const { return m_ids; }
        const std::vector<std::shared_ptr<SrcItem>>& getItems() const { return m_items; }

    private:
        void receiveAnswer(NetworkObject* pObject) override;

        std::vector<ID> m_ids;
        std::vector<std::shared_ptr<SrcItem>> m_items;
    };

    struct Response {
        std::vector<std::shared_ptr<SrcItem>> items;
    };

    // The callback runs once with the request; at once without ids.
    static std::shared_ptr<SrcRequest> requestAsync(std::vector<ID>&& ids, Callback&& callback);

    // Fails the batches whose time is up, or every one in flight when `disconnected`.
    void expire(std::int64_t nowNanoseconds, bool disconnected);

    const std::vector<ID>& getIds() const { return m_ids; }
    const std::vector<std::shared_ptr<Query>>& getQueries() const { return m_queries; }
    ResultStatus getStatus() const { return m_status; }
    const std::optional<Response>& getResponse() const { return m_response; }
    bool isFinished() const { return !m_callback; }

    SrcRequest(std::vector<ID>&& ids, Callback&& callback);

private:
    std::size_t sendRequest();
    void onReceived();
    void complete();

    std::vector<ID> m_ids;
    std::vector<std::shared_ptr<Query>> m_queries;
    Callback m_callback;
    ResultStatus m_status = ResultStatus::None;
    std::optional<Response> m_response;
};

} // namespace jqv::sixth_sense
