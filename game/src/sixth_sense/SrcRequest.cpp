#include "sixth_sense/SrcRequest.h"

#include "sixth_sense/RequestCounter.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/GetAvalableSixthSenses_Response.h"
#include "protocol/item_fusion_garage/sixth_sense_ids_t.h"
#include "system/logging/Log.h"

#include <boost/format.hpp>

#include <algorithm>

namespace jqv::sixth_sense {

SrcRequest::Query::Query(std::vector<ID>&& ids)
    : QueryState(request_counter::nextSourceBatchId(),
                 ReceiveEventType::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response),
      m_ids(std::move(ids))
{
}

void SrcRequest::Query::receiveAnswer(NetworkObject* pObject)
{
    const auto* pResponse = dynamic_cast<const GetAvalableSixthSenses_Response*>(pObject);
    if (pResponse == nullptr || pResponse->requestId != getRequestId() || !isSent()) {
        return;
    }
    if (pResponse->result.value != GmClProto::item_result::OK) {
        finish(ResultStatus::Failure);
        return;
    }
    for (const auto& record : pResponse->sixthSenses.get()) {
        m_items.push_back(makeSrcItem(record));
    }
    // Complete only when every asked id came back; a repeated record cannot stand in for another.
    const bool complete = std::all_of(m_ids.begin(), m_ids.end(), [this](ID id) {
        return std::any_of(m_items.begin(), m_items.end(),
                           [id](const auto& pItem) { return pItem->getId() == id; });
    });
    finish(complete ? ResultStatus::Success : ResultStatus::Failure);
}

SrcRequest::SrcRequest(std::vector<ID>&& ids, Callback&& callback)
    : m_ids(std::move(ids)), m_callback(std::move(callback))
{
    for (std::size_t at = 0; at < m_ids.size(); at += kBatchSize) {
        const auto end = m_ids.begin() + static_cast<std::ptrdiff_t>(std::min(at + kBatchSize, m_ids.size()));
        m_queries.push_back(
            std::make_shared<Query>(std::vector<ID>(m_ids.begin() + static_cast<std::ptrdiff_t>(at), end)));
    }
}

std::shared_ptr<SrcRequest> SrcRequest::requestAsync(std::vector<ID>&& ids, Callback&& callback)
{
    auto pRequest = std::make_shared<SrcRequest>(std::move(ids), std::move(callback));
    if (pRequest->m_queries.empty()) {
        pRequest->m_status = ResultStatus::Success;
        const Callback done = std::move(pRequest->m_callback);
        pRequest->m_callback = nullptr;
        done(pRequest);
        return pRequest;
    }
    if (pRequest->sendRequest() == 0) {
        pRequest->complete();
    }
    return pRequest;
}

std::size_t SrcRequest::sendRequest()
{
    std::size_t inFlight = 0;
    GmClContract* pContract = NetworkManager::getGmCl();
    for (const auto& pQuery : m_queries) {
        if (inFlight >= kMaxInFlight) {
            break;
        }
        if (pQuery->isDone()) {
            continue;
        }
        if (pQuery->isSent()) {
            ++inFlight;
            continue;
        }
        if (pContract == nullptr) {
            pQuery->markUnsendable();
            continue;
        }
        pQuery->markSent([pSelf = shared_from_this()] { pSelf->onReceived(); });
        GmClProto::sixth_sense_ids_t ids;
        for (const ID id : pQuery->getIds()) {
            ids.add(id);
        }
        pContract->C_GMCL_GET_AVAILABLE_SIXTH_SENSES(pQuery->getRequestId(), ids);
        ++inFlight;
    }
    return inFlight;
}

void SrcRequest::onReceived()
{
    if (sendRequest() == 0) {
        complete();
    }
}

void SrcRequest::complete()
{
    if (!m_callback) {
        return;
    }
    m_status = ResultStatus::Success;
    for (const auto& pQuery : m_queries) {
        if (pQuery->getStatus() == ResultStatus::Success) {
            if (!m_response) {
                m_response.emplace();
            }
            m_response->items.insert(m_response->items.end(), pQuery->getItems().begin(),
                                     pQuery->getItems().end());
        } else {
            m_status = pQuery->getStatus();
        }
    }
    log::push(log::SixthSense, log::Information,
              boost::format("Receive sixth sense src data. (%1% / %2%)") %
                  (m_response ? m_response->items.size() : 0) % m_ids.size());
    const Callback done = std::move(m_callback);
    m_callback = nullptr;
    done(shared_from_this());
}

void SrcRequest::expire(std::int64_t nowNanoseconds, bool disconnected)
{
    const auto pSelf = shared_from_this();
    const auto queries = m_queries;
    for (const auto& pQuery : queries) {
        pQuery->expire(nowNanoseconds, disconnected);
    }
}

} // namespace jqv::sixth_sense
