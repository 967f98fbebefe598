#include "sixth_sense/ItemRequest.h"

#include "sixth_sense/RequestCounter.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/GetSixthSenseStatus_Response.h"
#include "system/logging/Log.h"

#include <boost/format.hpp>

namespace jqv::sixth_sense {

ItemRequest::Query::Query(std::shared_ptr<ItemSet> pSet)
    : QueryState(request_counter::nextStatusQueryId(),
                 ReceiveEventType::C_GMCL_GET_SIXTH_SENSE_STATUS_Response),
      m_pSet(std::move(pSet))
{
}

void ItemRequest::Query::receiveAnswer(NetworkObject* pObject)
{
    const auto* pResponse = dynamic_cast<const GetSixthSenseStatus_Response*>(pObject);
    if (pResponse == nullptr || pResponse->requestId != getRequestId() || !isSent()) {
        return;
    }
    if (pResponse->result.value == GmClProto::item_result::OK) {
        m_pSet->visit(pResponse->statuses);
        finish(ResultStatus::Success);
    } else {
        finish(ResultStatus::Failure);
    }
}

ItemRequest::ItemRequest(std::vector<std::shared_ptr<ItemSet>>&& sets, Callback&& callback)
    : m_sets(std::move(sets)), m_callback(std::move(callback))
{
    m_queries.reserve(m_sets.size());
    for (const auto& pSet : m_sets) {
        m_queries.push_back(std::make_shared<Query>(pSet));
    }
}

std::shared_ptr<ItemRequest> ItemRequest::requestAsync(std::vector<std::shared_ptr<ItemSet>>&& sets,
                                                       Callback&& callback)
{
    auto pRequest = std::make_shared<ItemRequest>(std::move(sets), std::move(callback));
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

std::size_t ItemRequest::sendRequest()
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
        pContract->C_GMCL_GET_SIXTH_SENSE_STATUS(pQuery->getRequestId(), pQuery->getSet()->getId(),
                                                 pQuery->getSet()->getLevel());
        ++inFlight;
    }
    return inFlight;
}

void ItemRequest::onReceived()
{
    if (sendRequest() == 0) {
        complete();
    }
}

void ItemRequest::complete()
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
            m_response->sets.push_back(pQuery->getSet());
        } else {
            m_status = pQuery->getStatus();
        }
    }
    log::push(log::SixthSense, log::Information,
              boost::format("Receive sixth sense status data. (%1% / %2%)") %
                  (m_response ? m_response->sets.size() : 0) % m_queries.size());
    const Callback done = std::move(m_callback);
    m_callback = nullptr;
    done(shared_from_this());
}

void ItemRequest::expire(std::int64_t nowNanoseconds, bool disconnected)
{
    // A failed query's reply may complete and release this request, so the walk holds it.
    const auto pSelf = shared_from_this();
    const auto queries = m_queries;
    for (const auto& pQuery : queries) {
        pQuery->expire(nowNanoseconds, disconnected);
    }
}

} // namespace jqv::sixth_sense
