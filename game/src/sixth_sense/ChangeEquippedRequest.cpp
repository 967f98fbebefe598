/*
 * Sends one change of the equipped sixth sense and turns its outcome into a single callback.
 * send() sets up the query, a scheduled update and a disconnect slot before it calls the contract.
 * An answer, an expiry or a missing connection then leads to complete(), which copies the query's
 * status, drops both watchers and runs the callback.
 */
#include "sixth_sense/ChangeEquippedRequest.h"

#include "sixth_sense/Region.h"
#include "sixth_sense/RequestCounter.h"
#include "sixth_sense/SixthSense.h"

#include "base/logging/Log.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "engine/time/Clock.h"

namespace jqv::sixth_sense {

ChangeEquippedRequest::Query::Query(std::uint32_t requestId)
    : AnsweredQuery(requestId, ReceiveEventType::C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response)
{
}

void ChangeEquippedRequest::Query::receiveAnswer(const ChangeEquippedSixthSenses_Response& answer)
{
    if (answer.result.value == GmClProto::item_result::OK) {
        log::push(log::SixthSense, log::Information, "Change equipped sixth sense, OK...");
        finish(ResultStatus::Success);
        return;
    }
    const char* pName = GmClProto::item_result::getNameByValue(answer.result.value);
    log::push(log::SixthSense, log::Error, "Change equipped sixth sense, failed... code:%s",
              pName != nullptr ? pName : "");
    finish(ResultStatus::Failure);
}

ChangeEquippedRequest::ChangeEquippedRequest(ID id, EquippedRegion region, Callback&& callback)
    : m_id(id), m_region(region), m_callback(std::move(callback))
{
}

ChangeEquippedRequest::~ChangeEquippedRequest() = default;

std::shared_ptr<ChangeEquippedRequest> ChangeEquippedRequest::requestAsync(ID&& id, EquippedRegion region,
                                                                           Callback&& callback)
{
    // send() uses shared_from_this(), which needs an owning shared_ptr, so it can't be called from
    // the constructor.
    auto pRequest = std::make_shared<ChangeEquippedRequest>(id, region, std::move(callback));
    pRequest->send();
    return pRequest;
}

void ChangeEquippedRequest::send()
{
    m_requestId = request_counter::nextChangeEquippedId();
    m_pQuery = std::make_unique<Query>(m_requestId);
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        m_pQuery->markUnsendable();
        complete();
        return;
    }
    // The reply holds the request until its answer, its time-out or the disconnection.
    m_pQuery->markSent([pSelf = shared_from_this()] { pSelf->complete(); });
    // Weak, so that neither the update nor the disconnect slot keeps the request alive.
    std::weak_ptr<ChangeEquippedRequest> pWeak = shared_from_this();
    m_pUpdate = std::make_unique<ScheduledUpdate>([pWeak](float) {
        if (const auto pSelf = pWeak.lock()) {
            pSelf->update();
        }
    });
    m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([pWeak] {
        if (const auto pSelf = pWeak.lock()) {
            pSelf->m_pQuery->expire(0, true);
        }
    });
    // An id of 0 goes out with the flag false, while id 7 goes out as true and 7.
    pContract->C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES(m_requestId, m_id != 0, m_id,
                                                   region::regionToBank(m_region));
}

void ChangeEquippedRequest::update()
{
    m_pQuery->expire(engine::Clock::current().monotonicNanoseconds(), false);
}

void ChangeEquippedRequest::complete()
{
    // complete() empties the callback on its first run, so a second arrival stops here.
    if (!m_callback) {
        return;
    }
    m_status = m_pQuery->getStatus();
    m_pUpdate.reset();
    m_disconnection.disconnect();
    // The model is updated first, so the callback already finds a successful change in it.
    receiveChangeEquippedRequest(*this);
    // Moved out before the call, so the captures die with this scope and a nested complete()
    // returns early.
    const Callback done = std::move(m_callback);
    m_callback = nullptr;
    done(shared_from_this());
}

void receiveChangeEquippedRequest(const ChangeEquippedRequest& request)
{
    if (request.getStatus() == ResultStatus::Success) {
        setEquippedSixthSense(request.getRegion(), request.getId());
    }
}

} // namespace jqv::sixth_sense
