#pragma once

#include "sixth_sense/AnsweredQuery.h"
#include "sixth_sense/QueryBatch.h"
#include "sixth_sense/SrcItem.h"

#include "network/fusion/GetAvalableSixthSenses_Response.h"

#include <memory>
#include <optional>
#include <vector>

namespace jqv::sixth_sense {

// The source data query of one batch of ids.
class SrcBatchQuery : public AnsweredQuery<GetAvalableSixthSenses_Response> {
public:
    explicit SrcBatchQuery(std::vector<ID>&& ids);
    const std::vector<ID>& getIds() const { return m_ids; }
    const std::vector<std::shared_ptr<SrcItem>>& getItems() const { return m_items; }

private:
    void receiveAnswer(const GetAvalableSixthSenses_Response& answer) override;

    std::vector<ID> m_ids;
    std::vector<std::shared_ptr<SrcItem>> m_items;
};

// Fetches the source data of some ids in batches of 20, at most 20 batches in flight.
class SrcRequest : public QueryBatch<SrcRequest, SrcBatchQuery> {
public:
    using Query = SrcBatchQuery;

    static constexpr std::size_t kBatchSize = 20;
    static constexpr std::size_t kMaxInFlight = 20;

    struct Response {
        std::vector<std::shared_ptr<SrcItem>> items;
    };

    // The callback runs once with the request; at once without ids.
    static std::shared_ptr<SrcRequest> requestAsync(std::vector<ID>&& ids, Callback&& callback);

    const std::vector<ID>& getIds() const { return m_ids; }
    const std::optional<Response>& getResponse() const { return m_response; }

    SrcRequest(std::vector<ID>&& ids, Callback&& callback);

private:
    void send(GmClContract& contract, const Query& query) override;
    void collect(const Query& query) override;
    void logCompletion() const override;

    std::vector<ID> m_ids;
    std::optional<Response> m_response;
};

} // namespace jqv::sixth_sense
