/*
 * Fetches source records in batches of ids and gathers the items of the batches into one response.
 * The constructor cuts the id list into queries, which are complete before the request starts; a
 * query turns its answer into items and a status, and collect appends those items to the shared
 * response.
 */
#include "sixth_sense/SrcRequest.h"

#include "sixth_sense/RequestCounter.h"

#include "base/logging/Log.h"
#include "protocol/item_fusion_garage/sixth_sense_ids_t.h"

#include <boost/format.hpp>

#include <algorithm>

namespace jqv::sixth_sense {

// The request id drawn here is the one that send passes to the server call together with the
// batch's ids.
SrcBatchQuery::SrcBatchQuery(std::vector<ID>&& ids)
    : AnsweredQuery(request_counter::nextSourceBatchId(),
                    ReceiveEventType::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response),
      m_ids(std::move(ids))
{
}

void SrcBatchQuery::receiveAnswer(const GetAvalableSixthSenses_Response& answer)
{
    if (answer.result.value != GmClProto::item_result::OK) {
        finish(ResultStatus::Failure);
        return;
    }
    for (const auto& record : answer.sixthSenses.get()) {
        m_items.push_back(makeSrcItem(record));
    }
    // Complete only when every asked id came back; a repeated record cannot stand in for another.
    const bool complete = std::all_of(m_ids.begin(), m_ids.end(), [this](ID id) {
        return std::any_of(m_items.begin(), m_items.end(),
                           [id](const auto& pItem) { return pItem->getId() == id; });
    });
    // Asked for 1, 2, 3 and answered with 1, 2, 2, the batch fails although the counts match; a
    // record nobody asked for does no harm.
    finish(complete ? ResultStatus::Success : ResultStatus::Failure);
}

SrcRequest::SrcRequest(std::vector<ID>&& ids, Callback&& callback)
    : QueryBatch(kMaxInFlight, std::move(callback)), m_ids(std::move(ids))
{
    // 45 ids give batches of 20, 20 and 5. The minimum keeps the last batch inside the list, and
    // an empty list adds no query.
    for (std::size_t at = 0; at < m_ids.size(); at += kBatchSize) {
        const auto begin = m_ids.begin() + static_cast<std::ptrdiff_t>(at);
        const auto end = m_ids.begin() + static_cast<std::ptrdiff_t>(std::min(at + kBatchSize, m_ids.size()));
        addQuery(std::make_shared<Query>(std::vector<ID>(begin, end)));
    }
}

std::shared_ptr<SrcRequest> SrcRequest::requestAsync(std::vector<ID>&& ids, Callback&& callback)
{
    auto pRequest = std::make_shared<SrcRequest>(std::move(ids), std::move(callback));
    // Without ids the callback runs inside this call, before the caller holds the returned
    // pointer.
    pRequest->start();
    return pRequest;
}

void SrcRequest::send(GmClContract& contract, const Query& query)
{
    GmClProto::sixth_sense_ids_t ids;
    for (const ID id : query.getIds()) {
        ids.add(id);
    }
    contract.C_GMCL_GET_AVAILABLE_SIXTH_SENSES(query.getRequestId(), ids);
}

void SrcRequest::collect(const Query& query)
{
    // Created by the first collected query, so a request that collected nothing has no response;
    // SrcCache::deliverAnswer tests for that before reading it.
    if (!m_response) {
        m_response.emplace();
    }
    m_response->items.insert(m_response->items.end(), query.getItems().begin(), query.getItems().end());
}

void SrcRequest::logCompletion() const
{
    log::push(log::SixthSense, log::Information,
              boost::format("Receive sixth sense src data. (%1% / %2%)") %
                  (m_response ? m_response->items.size() : 0) % m_ids.size());
}

} // namespace jqv::sixth_sense
