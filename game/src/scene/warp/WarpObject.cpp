/*
 * Moves one warp through its queue of states, from the begin notice to the destination to the end.
 * Network data appends states at the back whenever it arrives, and update retires the front one
 * when it has ended and another waits behind it. The out state is queued only when both the
 * destination and the finish are known, whichever came first.
 */
#include "scene/warp/WarpObject.h"

#include "base/logging/Log.h"
#include "scene/warp/NotWarpState.h"
#include "scene/warp/WarpInState.h"
#include "scene/warp/WarpInfoReceivedState.h"
#include "scene/warp/WarpOutState.h"
#include "scene/warp/WarpStopState.h"

namespace jqv::warp {

std::shared_ptr<WarpObject> WarpObject::create(const std::shared_ptr<WarpData>& pData, std::uint32_t sceneID)
{
    auto pObject = std::make_shared<WarpObject>();
    if (!pObject->init(pData, sceneID)) {
        return {};
    }
    return pObject;
}

bool WarpObject::init(const std::shared_ptr<WarpData>& pData, std::uint32_t sceneID)
{
    m_pData = pData;
    if (pData) {
        m_warpUID = pData->warpUID;
    }
    m_sceneID = sceneID;
    m_states.push_back(std::make_shared<NotWarpState>(sceneID));
    m_states.push_back(std::make_shared<WarpInState>(sceneID, pData));
    return true;
}

void WarpObject::update(float dt)
{
    if (m_states.empty()) {
        return;
    }
    const std::shared_ptr<WarpState> pFront = m_states.front();
    pFront->update(dt);
    if (!pFront->isEnded()) {
        return;
    }
    if (pFront->isWarpOut()) {
        pFront->onExit();
        m_states.clear();
        return;
    }
    // An ended state with nothing behind it stays in front, so a warp whose scene has taken the
    // begin notice waits there for its destination.
    if (m_states.size() < 2) {
        return;
    }
    pFront->onExit();
    m_states.pop_front();
    if (!m_states.front()->onEnter()) {
        m_states.clear();
    }
}

bool WarpObject::getFrontStateType(unsigned& type) const
{
    if (m_states.empty()) {
        return false;
    }
    type = m_states.front()->getType();
    return true;
}

void WarpObject::receiveWarpDestinationData(const std::shared_ptr<WarpDestinationData>& pData)
{
    m_pDestinationData = pData;
    if (isEnded() || !pData) {
        return;
    }
    m_states.push_back(std::make_shared<WarpInfoReceivedState>(m_sceneID, pData));
    // A finish that came first waited for this destination.
    if (m_finishReceived) {
        appendWarpOut();
    }
}

void WarpObject::receiveWarpFinish()
{
    m_finishReceived = true;
    if (!isEnded() && m_pDestinationData) {
        appendWarpOut();
    }
}

void WarpObject::appendWarpOut()
{
    m_states.push_back(std::make_shared<WarpOutState>(m_sceneID, m_pDestinationData));
}

// A destination state in front is replaced by a new one, so the new scene is offered it too. An
// out state still open becomes destination then out, so the new scene hears the destination before
// the end.
void WarpObject::onChangedScene()
{
    if (isEnded() || m_stopped) {
        return;
    }
    // Keeps the old state alive: pData below refers into it after it has left the queue.
    const std::shared_ptr<WarpState> pFront = m_states.front();
    if (pFront->getType() == WarpState::kWarpInfoReceived) {
        const auto& pData = static_cast<const WarpInfoReceivedState&>(*pFront).getData();
        m_states.front() = std::make_shared<WarpInfoReceivedState>(pFront->sceneID(), pData);
        return;
    }
    if (pFront->getType() == WarpState::kWarpOut && !pFront->isEnded()) {
        const auto& pData = static_cast<const WarpOutState&>(*pFront).getData();
        m_states.pop_front();
        m_states.push_front(std::make_shared<WarpOutState>(pFront->sceneID(), pData));
        m_states.push_front(std::make_shared<WarpInfoReceivedState>(pFront->sceneID(), pData));
    }
}

bool WarpObject::tryStopWarp()
{
    log::push(log::Warp, log::Information, "[ warp ] try stop warp.");
    if (m_stopped || isEnded()) {
        return false;
    }
    const unsigned type = m_states.front()->getType();
    if (type == WarpState::kWarpInfoReceived || type == WarpState::kWarpOut) {
        return false;
    }
    // Goes right behind the front: [NotWarp, WarpIn] becomes [NotWarp, WarpStop, WarpIn]. When the
    // front ends, entering the stop state returns false and update clears the rest, so WarpIn is
    // never entered.
    m_states.insert(m_states.begin() + 1, std::make_shared<WarpStopState>(m_sceneID));
    m_stopped = true;
    log::push(log::Warp, log::Information, "[ warp ] stop warp. wuid:%s", m_warpUID.toString().c_str());
    return true;
}

} // namespace jqv::warp
