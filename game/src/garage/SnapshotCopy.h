#pragma once

#include "garage/FrameStep.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace GmClProto {
class item_result;
}

namespace jqv::garage {

// The copy of one server-side garage, kept in step by the block-wise snapshot exchange, and its
// handler list. Both garages are this copy over their own key, stored kind, handler interface and
// procedures, which `Traits` names:
//   Key (with a nested Hash), Item (the stored kind, held by shared pointer), Handler (the six
//   events), kLogPrefix, and sendCreate / sendFetch / sendDelete onto the game-server contract.
// Main thread only.
template <class Traits> class SnapshotCopy {
public:
    using Key = typename Traits::Key;
    using Item = typename Traits::Item;
    using Handler = typename Traits::Handler;
    using ItemMap = std::unordered_map<Key, std::shared_ptr<Item>, typename Key::Hash>;

    static constexpr unsigned kStateNotInStep = 1;
    static constexpr unsigned kStateSyncing = 2;
    static constexpr unsigned kStateReady = 3;

    // One running snapshot exchange.
    class SyncSession {
    public:
        // Carried by every snapshot procedure and expected in every answer; never changes.
        static constexpr std::uint32_t s_requestedID = 0;

        SyncSession(std::uint32_t sessionID, std::uint32_t blockCount);

        std::uint32_t sessionID = 0;
        std::uint32_t blockCount = 0;
        std::uint32_t nextBlock = 0;
    };

    SnapshotCopy();
    virtual ~SnapshotCopy();
    SnapshotCopy(const SnapshotCopy&) = delete;
    SnapshotCopy& operator=(const SnapshotCopy&) = delete;

    bool isReady() const { return m_state == kStateReady; }
    unsigned getState() const { return m_state; }
    unsigned getUniqueItemCapacity() const { return m_uniqueItemCapacity; }
    unsigned getSameItemCapacity() const { return m_sameItemCapacity; }
    unsigned getUniqueItemCount() const { return static_cast<unsigned>(m_items.size()); }
    bool containsItem(const Key& key) const { return m_items.count(key) != 0; }

    // Null is ignored, and so is a handler already registered.
    void addEventHandler(Handler* pHandler);
    void removeEventHandler(Handler* pHandler);

    // Starts an exchange in the not-in-step state only; without a connection the sync fails at once.
    void syncItemListWithServer();

    void receiveCreateSnapshot(unsigned requestId, const GmClProto::item_result& result, unsigned sessionId,
                               unsigned blockCount);
    void receiveDeleteSnapshot(unsigned requestId, const GmClProto::item_result& result);
    // The size notice: the copy is emptied, the capacities kept, the state not in step.
    void receiveMaxSize(unsigned capUniq, unsigned capSame, unsigned inUniq, unsigned inSame);
    // Fails the running exchange as a failed answer would (a fetch block over its maximum).
    void failSync() { onFailedSyncItemList(); }

protected:
    enum class NoticeTiming { Apply, Queue, Drop };

    // true when a fetch answer may be applied, false when it was refused (the sync then failed) or
    // is ignored after a time-out.
    bool acceptFetchSnapshot(unsigned requestId, const GmClProto::item_result& result);
    void requestFetchSnapshot();
    NoticeTiming noticeTiming() const;
    void queueModification(std::function<void()> call)
    {
        m_modificationsDuringSync.push_back(std::move(call));
    }
    // true while another kind fits; false after logging the refused kind.
    bool hasRoomForKind(const Key& key) const;
    // Calls `event` on every registered handler in registration order: a handler removed meanwhile
    // is skipped, one added meanwhile hears the next event.
    template <class Event> void dispatch(const Event& event);

    ItemMap m_items;

private:
    void applyModifiedDuringSync();
    void onFailedSyncItemList();
    void resetSync();
    void removeAllItem();
    void armDeadline();
    void checkDeadline();
    // true when an answer is to be dropped after its log line.
    bool ignoringAnswers() const;
    void onDisconnected();

    unsigned m_state = kStateNotInStep;
    std::shared_ptr<SyncSession> m_pSession;
    unsigned m_uniqueItemCapacity = 0;
    unsigned m_sameItemCapacity = 0;
    std::vector<std::function<void()>> m_modificationsDuringSync;
    // A handler removed during a dispatch leaves a null until the outermost dispatch ends.
    std::vector<Handler*> m_handlers;
    unsigned m_dispatchDepth = 0;
    bool m_hasRemovedHandlers = false;
    bool m_waitingAnswer = false;
    double m_requestSentAt = 0.0;
    bool m_timedOut = false;
    std::unique_ptr<FrameStep> m_pDeadlineCheck;
    boost::signals2::scoped_connection m_disconnection;
};

} // namespace jqv::garage
