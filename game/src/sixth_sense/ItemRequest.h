#pragma once

#include "sixth_sense/ItemSet.h"
#include "sixth_sense/QueryState.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace jqv::sixth_sense {

// Refreshes the items of some item sets with one status query per set, at most 30 in flight.
class ItemRequest : public std::enable_shared_from_this<ItemRequest> {
public:
    using Callback = std::function<void(const std::shared_ptr<ItemRequest>&)>;

    static constexpr std::size_t kMaxInFlight = 30;

    class Query : public QueryState {
    public:
        explicit Query(std::shared_ptr<ItemSet> pSet);
        const std::shared_ptr<ItemSet>& getSet() const { return m_pSet; }

    private:
        void receiveAnswer(NetworkObject* pObject) override;

        std::shared_ptr<ItemSet> m_pSet;
    };

    struct Response {
        std::vector<std::shared_ptr<ItemSet>> sets;
    };

    // The callback runs once with the request when every query is done; at once without sets.
    static std::shared_ptr<ItemRequest> requestAsync(std::vector<std::shared_ptr<ItemSet>>&& sets,
                                                     Callback&& callback);

    // Fails the queries whose time is up, or every one in flight when `disconnected`.
    void expire(std::int64_t nowNanoseconds, bool disconnected);

    const std::vector<std::shared_ptr<ItemSet>>& getSets() const { return m_sets; }
    const std::vector<std::shared_ptr<Query>>& getQueries() const { return m_queries; }
    ResultStatus getStatus() const { return m_status; }
    const std::optional<Response>& getResponse() const { return m_response; }
    bool isFinished() const { return !m_callback; }

    ItemRequest(std::vector<std::shared_ptr<ItemSet>>&& sets, Callback&& callback);

private:
    std::size_t sendRequest();
    void onReceived();
    void complete();

    std::vector<std::shared_ptr<ItemSet>> m_sets;
    std::vector<std::shared_ptr<Query>> m_queries;
    Callback m_callback;
    ResultStatus m_status = ResultStatus::None;
    std::optional<Response> m_response;
};

} // namespace jqv::sixth_sense
