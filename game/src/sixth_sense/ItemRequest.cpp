/*
 * Asks the server for the status of each given item set, one query per set, with kMaxInFlight
 * handed to the batch as its limit. An OK answer is written straight into the shared set, so other
 * holders of that set see the new data too.
 */
#include "sixth_sense/ItemRequest.h"

#include "sixth_sense/RequestCounter.h"

#include "base/logging/Log.h"

#include <boost/format.hpp>

namespace jqv::sixth_sense {

ItemStatusQuery::ItemStatusQuery(std::shared_ptr<ItemSet> pSet)
    : AnsweredQuery(request_counter::nextStatusQueryId(),
                    ReceiveEventType::C_GMCL_GET_SIXTH_SENSE_STATUS_Response),
      m_pSet(std::move(pSet))
{
}

void ItemStatusQuery::receiveAnswer(const GetSixthSenseStatus_Response& answer)
{
    if (answer.result.value == GmClProto::item_result::OK) {
        // The set is filled before finish(), so whatever reacts to the success finds the new
        // statuses in it.
        m_pSet->visit(answer.statuses);
        finish(ResultStatus::Success);
    } else {
        finish(ResultStatus::Failure);
    }
}

ItemRequest::ItemRequest(std::vector<std::shared_ptr<ItemSet>>&& sets, Callback&& callback)
    : QueryBatch(kMaxInFlight, std::move(callback)), m_sets(std::move(sets))
{
    // Walks m_sets because the parameter has already been moved from.
    for (const auto& pSet : m_sets) {
        addQuery(std::make_shared<Query>(pSet));
    }
}

std::shared_ptr<ItemRequest> ItemRequest::requestAsync(std::vector<std::shared_ptr<ItemSet>>&& sets,
                                                       Callback&& callback)
{
    auto pRequest = std::make_shared<ItemRequest>(std::move(sets), std::move(callback));
    pRequest->start();
    return pRequest;
}

void ItemRequest::send(GmClContract& contract, const Query& query)
{
    // The level is read at the moment of sending, so a touch() made before then is taken into
    // account.
    contract.C_GMCL_GET_SIXTH_SENSE_STATUS(query.getRequestId(), query.getSet()->getId(),
                                           query.getSet()->getLevel());
}

void ItemRequest::collect(const Query& query)
{
    // The response is created with the first collected query and stays empty if none is collected.
    if (!m_response) {
        m_response.emplace();
    }
    m_response->sets.push_back(query.getSet());
}

void ItemRequest::logCompletion() const
{
    // Logs collected sets against all queries: three collected out of five gives (3 / 5).
    log::push(log::SixthSense, log::Information,
              boost::format("Receive sixth sense status data. (%1% / %2%)") %
                  (m_response ? m_response->sets.size() : 0) % getQueries().size());
}

} // namespace jqv::sixth_sense
