#pragma once

#include "sixth_sense/AnsweredQuery.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/QueryBatch.h"

#include "network/fusion/GetSixthSenseStatus_Response.h"

#include <memory>
#include <optional>
#include <vector>

namespace jqv::sixth_sense {

// The status query of one item set.
class ItemStatusQuery : public AnsweredQuery<GetSixthSenseStatus_Response> {
public:
    explicit ItemStatusQuery(std::shared_ptr<ItemSet> pSet);
    const std::shared_ptr<ItemSet>& getSet() const { return m_pSet; }

private:
    void receiveAnswer(const GetSixthSenseStatus_Response& answer) override;

    std::shared_ptr<ItemSet> m_pSet;
};

// Refreshes the items of some item sets with one status query per set, at most 30 in flight.
class ItemRequest : public QueryBatch<ItemRequest, ItemStatusQuery> {
public:
    using Query = ItemStatusQuery;

    static constexpr std::size_t kMaxInFlight = 30;

    struct Response {
        std::vector<std::shared_ptr<ItemSet>> sets;
    };

    // The callback runs once with the request when every query is done; at once without sets.
    static std::shared_ptr<ItemRequest> requestAsync(std::vector<std::shared_ptr<ItemSet>>&& sets,
                                                     Callback&& callback);

    const std::vector<std::shared_ptr<ItemSet>>& getSets() const { return m_sets; }
    const std::optional<Response>& getResponse() const { return m_response; }

    ItemRequest(std::vector<std::shared_ptr<ItemSet>>&& sets, Callback&& callback);

private:
    void send(GmClContract& contract, const Query& query) override;
    void collect(const Query& query) override;
    void logCompletion() const override;

    std::vector<std::shared_ptr<ItemSet>> m_sets;
    std::optional<Response> m_response;
};

} // namespace jqv::sixth_sense
