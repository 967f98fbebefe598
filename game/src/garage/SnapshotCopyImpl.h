/*
 * Runs the exchange that rebuilds the copy. syncItemListWithServer sends the create request, its
 * answer opens a session, and requestFetchSnapshot then walks through the blocks and at last sends
 * the delete request, whose answer makes the copy ready. Notices queued while the session is open
 * run just before the handlers hear that the garage is ready. A refused answer, a time-out or a
 * connection lost during the exchange ends in onFailedSyncItemList, which empties the copy and
 * returns to the not-in-step state, from which a new sync can start.
 */
#pragma once

// The definitions of SnapshotCopy; only the two garages' own sources include them and instantiate
// the copy explicitly.
#include "base/logging/Log.h"
#include "garage/GarageLimits.h"
#include "garage/SnapshotCopy.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceivedEnumName.h"

#include "protocol/common.h"

#include <algorithm>

namespace jqv::garage {

template <class Traits>
SnapshotCopy<Traits>::SyncSession::SyncSession(std::uint32_t sessionID, std::uint32_t blockCount)
    : sessionID(sessionID), blockCount(blockCount)
{
    log::push(log::Garage, log::Information, "%s construct sync session. session_id:%u block_cnt:%u",
              Traits::kLogPrefix, sessionID, blockCount);
}

template <class Traits> SnapshotCopy<Traits>::SnapshotCopy()
{
    // The scoped connection ends with the copy, so the captured this is not used after
    // destruction.
    m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([this] { onDisconnected(); });
}

template <class Traits> SnapshotCopy<Traits>::~SnapshotCopy() = default;

template <class Traits> void SnapshotCopy<Traits>::addEventHandler(Handler* pHandler)
{
    if (pHandler == nullptr ||
        std::find(m_handlers.begin(), m_handlers.end(), pHandler) != m_handlers.end()) {
        return;
    }
    m_handlers.push_back(pHandler);
}

template <class Traits> void SnapshotCopy<Traits>::removeEventHandler(Handler* pHandler)
{
    if (pHandler == nullptr) {
        return;
    }
    const auto found = std::find(m_handlers.begin(), m_handlers.end(), pHandler);
    if (found == m_handlers.end()) {
        return;
    }
    // A running dispatch walks the list by index, so the slot is emptied instead of erased. With
    // handlers A, B, C, when A removes B, C stays at index 2 and is still called.
    if (m_dispatchDepth > 0) {
        *found = nullptr;
        m_hasRemovedHandlers = true;
        return;
    }
    m_handlers.erase(found);
}

template <class Traits> template <class Event> void SnapshotCopy<Traits>::dispatch(const Event& event)
{
    ++m_dispatchDepth;
    // The count is taken once, so a handler appended during the loop lies beyond it. Indexes also
    // stay valid when the vector grows, which iterators would not.
    const std::size_t count = m_handlers.size();
    for (std::size_t at = 0; at < count; ++at) {
        if (m_handlers[at] != nullptr) {
            event(*m_handlers[at]);
        }
    }
    --m_dispatchDepth;
    // Dispatches nest when a handler triggers another event. An inner one must not compact the
    // list, since that would shift the slots under the outer loop.
    if (m_dispatchDepth == 0 && m_hasRemovedHandlers) {
        m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), nullptr), m_handlers.end());
        m_hasRemovedHandlers = false;
    }
}

template <class Traits> void SnapshotCopy<Traits>::syncItemListWithServer()
{
    if (m_state != kStateNotInStep) {
        return;
    }
    // Items can remain from before a disconnection; handlers hear their removal before the new
    // snapshot is requested.
    resetSync();
    m_timedOut = false;
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        log::push(log::Garage, log::Error, "%s[ error ] no connection to sync.", Traits::kLogPrefix);
        onFailedSyncItemList();
        return;
    }
    Traits::sendCreate(*pContract, SyncSession::s_requestedID);
    m_state = kStateSyncing;
    armDeadline();
}

template <class Traits> bool SnapshotCopy<Traits>::ignoringAnswers() const
{
    if (m_timedOut) {
        log::push(log::Garage, log::Information, "%s ignore snapshot answer after time-out.",
                  Traits::kLogPrefix);
    }
    return m_timedOut;
}

template <class Traits>
void SnapshotCopy<Traits>::receiveCreateSnapshot(unsigned requestId, const GmClProto::item_result& result,
                                                 unsigned sessionId, unsigned blockCount)
{
    log::push(log::Garage, log::Information,
              "%s receive create snapshot. request_id:%u result:%s session_id:%u block_cnt:%u",
              Traits::kLogPrefix, requestId, receivedEnumName(result).c_str(), sessionId, blockCount);
    if (ignoringAnswers()) {
        return;
    }
    m_waitingAnswer = false;
    // The block count decides how many fetches follow, so it is bounded before a session is built
    // on it.
    if (requestId != SyncSession::s_requestedID || result.value != 0 || blockCount > kMaxSnapshotBlocks) {
        log::push(log::Garage, log::Error, "%s[ error ] receive create snapshot.", Traits::kLogPrefix);
        onFailedSyncItemList();
        return;
    }
    m_pSession = std::make_shared<SyncSession>(sessionId, blockCount);
    requestFetchSnapshot();
}

// Each successful call sends one request. With blockCount 2, successive calls send fetch 0, fetch
// 1 and then delete; with blockCount 0 the first call already sends delete.
template <class Traits> void SnapshotCopy<Traits>::requestFetchSnapshot()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!m_pSession || pContract == nullptr) {
        onFailedSyncItemList();
        return;
    }
    if (m_pSession->nextBlock == m_pSession->blockCount) {
        Traits::sendDelete(*pContract, SyncSession::s_requestedID, m_pSession->sessionID);
    } else {
        Traits::sendFetch(*pContract, SyncSession::s_requestedID, m_pSession->sessionID,
                          m_pSession->nextBlock);
        ++m_pSession->nextBlock;
    }
    armDeadline();
}

template <class Traits>
bool SnapshotCopy<Traits>::acceptFetchSnapshot(unsigned requestId, const GmClProto::item_result& result)
{
    log::push(log::Garage, log::Information, "%s receive fetch snapshot. request id:%u result:%s",
              Traits::kLogPrefix, requestId, receivedEnumName(result).c_str());
    if (ignoringAnswers()) {
        return false;
    }
    m_waitingAnswer = false;
    if (requestId != SyncSession::s_requestedID || !m_pSession || result.value != 0) {
        log::push(log::Garage, log::Error, "%s[ error ] receive fetch snapshot.", Traits::kLogPrefix);
        onFailedSyncItemList();
        return false;
    }
    return true;
}

template <class Traits>
void SnapshotCopy<Traits>::receiveDeleteSnapshot(unsigned requestId, const GmClProto::item_result& result)
{
    log::push(log::Garage, log::Information, "%s receive delete snapshot. request id:%u result:%s",
              Traits::kLogPrefix, requestId, receivedEnumName(result).c_str());
    if (ignoringAnswers()) {
        return;
    }
    m_waitingAnswer = false;
    if (requestId != SyncSession::s_requestedID || !m_pSession || result.value != 0) {
        log::push(log::Garage, log::Error, "%s[ error ] receive delete snapshot.", Traits::kLogPrefix);
        onFailedSyncItemList();
        return;
    }
    m_pSession.reset();
    // The state is ready before the queued notices run, so noticeTiming answers Apply from here
    // on. They run before onGarageReady, so handlers hear of a copy that already includes them.
    m_state = kStateReady;
    applyModifiedDuringSync();
    dispatch([](Handler& handler) { handler.onGarageReady(); });
}

template <class Traits> void SnapshotCopy<Traits>::applyModifiedDuringSync()
{
    // Moved to a local list first, so a queued call that leads to resetSync cannot clear the list
    // being walked.
    const std::vector<std::function<void()>> calls = std::move(m_modificationsDuringSync);
    m_modificationsDuringSync.clear();
    for (const std::function<void()>& call : calls) {
        call();
    }
}

template <class Traits> void SnapshotCopy<Traits>::onFailedSyncItemList()
{
    m_waitingAnswer = false;
    resetSync();
    // Set before the dispatch, so a handler may call syncItemListWithServer from
    // onGarageSyncError.
    m_state = kStateNotInStep;
    dispatch([](Handler& handler) { handler.onGarageSyncError(); });
}

template <class Traits> void SnapshotCopy<Traits>::resetSync()
{
    removeAllItem();
    m_pSession.reset();
    m_modificationsDuringSync.clear();
}

template <class Traits> void SnapshotCopy<Traits>::removeAllItem()
{
    if (m_items.empty()) {
        return;
    }
    // These shared pointers keep the items alive for the events below. The map is cleared first,
    // so a handler that asks during onGarageItemRemoved finds no half-removed contents.
    std::vector<std::shared_ptr<Item>> removed;
    removed.reserve(m_items.size());
    for (const auto& entry : m_items) {
        removed.push_back(entry.second);
    }
    m_items.clear();
    for (const std::shared_ptr<Item>& pItem : removed) {
        dispatch([&pItem](Handler& handler) { handler.onGarageItemRemoved(*pItem); });
    }
}

template <class Traits>
void SnapshotCopy<Traits>::receiveMaxSize(unsigned capUniq, unsigned capSame, unsigned inUniq,
                                          unsigned inSame)
{
    log::push(log::Garage, log::Information,
              "%s receive max garage size. cap_uniq:%u cap_same:%u in_uniq:%u in_same:%u", Traits::kLogPrefix,
              capUniq, capSame, inUniq, inSame);
    resetSync();
    m_uniqueItemCapacity = capUniq;
    m_sameItemCapacity = capSame;
    m_state = kStateNotInStep;
    dispatch([capUniq, capSame](Handler& handler) { handler.onGarageInitialized(capUniq, capSame); });
}

template <class Traits> typename SnapshotCopy<Traits>::NoticeTiming SnapshotCopy<Traits>::noticeTiming() const
{
    if (m_state == kStateReady) {
        return NoticeTiming::Apply;
    }
    // A session exists from an accepted create answer until the exchange ends, and notices in that
    // span are queued. Without one the contents are empty or out of step and the next exchange
    // rebuilds them, so a notice is dropped.
    return m_pSession ? NoticeTiming::Queue : NoticeTiming::Drop;
}

template <class Traits> bool SnapshotCopy<Traits>::hasRoomForKind(const Key& key) const
{
    // The bound is kMaxGarageKinds, not the capacity the server sent; the last kind fits when
    // kMaxGarageKinds - 1 are stored.
    if (m_items.size() < kMaxGarageKinds) {
        return true;
    }
    log::push(log::Garage, log::Error, "%s[ error ] garage is full, kind dropped. id:%s", Traits::kLogPrefix,
              key.getItemID().toString().c_str());
    return false;
}

template <class Traits> void SnapshotCopy<Traits>::armDeadline()
{
    // The clock starts anew with each request, so the limit holds for one answer and not for the
    // whole exchange. The frame step is made once and stays; checkDeadline returns early while
    // nothing is awaited.
    m_waitingAnswer = true;
    m_requestSentAt = monotonicSeconds();
    if (!m_pDeadlineCheck) {
        m_pDeadlineCheck = std::make_unique<FrameStep>([this](float) { checkDeadline(); });
    }
}

template <class Traits> void SnapshotCopy<Traits>::checkDeadline()
{
    if (!m_waitingAnswer || monotonicSeconds() - m_requestSentAt < kAnswerTimeoutSeconds) {
        return;
    }
    log::push(log::Garage, log::Error, "%s[ error ] sync timed out.", Traits::kLogPrefix);
    // Set before failing, because a handler may restart the sync from onGarageSyncError and that
    // clears the flag. Set afterwards, it would make the new exchange ignore its own answers.
    m_timedOut = true;
    onFailedSyncItemList();
}

template <class Traits> void SnapshotCopy<Traits>::onDisconnected()
{
    if (m_state == kStateSyncing || m_pSession || m_waitingAnswer) {
        log::push(log::Garage, log::Error, "%s[ error ] sync lost its connection.", Traits::kLogPrefix);
        onFailedSyncItemList();
    } else if (m_state == kStateReady) {
        // A ready copy keeps its items and no handler is told; only isReady turns false, and the
        // next sync empties the copy.
        m_state = kStateNotInStep;
    }
}

} // namespace jqv::garage
