/*
 * Offers one shared object through which quest messages come in, requests go out and listeners
 * subscribe by event type. Some recv methods change a quest before they dispatch, while the
 * one-line ones only pass their object to the listeners. Quests are identified by UID: the active
 * quest is whichever running entry matches the stored UID, so zeroing that UID is enough to leave
 * none active.
 */
#pragma once

#include "base/event/EventDispatcher.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "quest/QuestEventType.h"
#include "quest/QuestOne.h"

#include "protocol/battle_quest/e_CommunityRelationKind.h"
#include "protocol/battle_quest/t_FieldUID.h"
#include "protocol/battle_quest/t_QuestIssueUID.h"
#include "protocol/battle_quest/t_QuestUID.h"
#include "protocol/battle_quest/t_SelectMercenaryInfo.h"
#include "protocol/common/t_CUID.h"

#include <functional>
#include <vector>

namespace jqv {

// Declarations are enough here because these classes appear only as pointers; the source file
// includes the full types that it reads and casts to.
class NetworkObject;
class QuestInfoBase;
class QuestInfoStateProgressUpdate;

// The quests the player is on (normally one, the active quest), the finished ones, every quest
// request of the client and the quest events.
class QuestManager {
public:
    using EventCallback = std::function<void(engine::Ref*)>;
    using Dispatcher = EventDispatcher<QuestEventType, EventCallback>;

    // Indexed by event type. Neither clear() nor terminate() removes listeners, so a subscriber
    // has to take itself off before it is destroyed.
    static Dispatcher event;

    static QuestManager& getInstance();
    virtual ~QuestManager() = default;

    bool initialize();
    bool terminate();
    // Also the relogin's clean-up.
    void clear();

    const GmClProto::t_QuestUID& getActiveQuestUID() const { return m_activeUID; }
    // A UID with both words zero stands for no active quest.
    bool isActiveQuest() const { return m_activeUID.high != 0 || m_activeUID.low != 0; }
    // Looks the UID up on each call instead of caching a pointer, so a quest that was removed is
    // not returned.
    QuestOne* getActiveQuestOne() const { return findQuestOne(m_activeUID); }
    QuestOne* findQuestOne(const GmClProto::t_QuestUID& uid) const;
    bool isQuestOne(const GmClProto::t_QuestUID& uid) const { return findQuestOne(uid) != nullptr; }
    // The quest that ended last, or null. The list keeps its reference until clear(), which bounds
    // the life of the returned pointer.
    QuestOne* getFinishQuest() const { return m_finished.empty() ? nullptr : m_finished.back().get(); }
    std::size_t getQuestCount() const { return m_quests.size(); }
    // Both lookups give kQuestEventNone when there is no active quest or its state has no event.
    QuestEventType getEventTypeStateStart() const;
    QuestEventType getEventTypeStateEnd() const;

    void recvQuestInfoBase(const QuestInfoBase* info);
    void recvState(NetworkObject* info, int state);
    void recvQuestStateProgressUpdate(const QuestInfoStateProgressUpdate* info);
    void recvQuestTrophyInfo(engine::Ref* object);
    // The manager stores nothing from this object. A listener that needs it after the callback
    // must take its own reference; the same goes for the other forwarding methods below.
    void recvQuestFieldInfo_Response(engine::Ref* object) { dispatch(kQuestEventFieldInfo, object); }
    void recvQuestAccept_Response(engine::Ref* object) { dispatch(kQuestEventAccept, object); }
    void recvQuestRetire_Response(engine::Ref* object) { dispatch(kQuestEventRetire, object); }
    void recvQuestAcceptConditionCheck_Response(engine::Ref* object)
    {
        dispatch(kQuestEventAcceptConditionCheck, object);
    }
    void recvQuestCommunityQuestWarp_Response(engine::Ref* object)
    {
        dispatch(kQuestEventCommunityQuestWarp, object);
    }
    void recvQuestEnchantAdd_Response(engine::Ref* object) { dispatch(kQuestEventEnchantAdd, object); }
    void recvQuestStartVoyage(engine::Ref* object) { dispatch(kQuestEventStartVoyage, object); }
    void recvQuestTrophyCollect_Response(engine::Ref* object) { dispatch(kQuestEventTrophyCollect, object); }
    void recvQuestCommunityQuestAccept_Response(engine::Ref* object)
    {
        dispatch(kQuestEventCommunityQuestAccept, object);
    }

    // Each returns true when the request went out, false when it was not sent (no connection or
    // the guard refused).
    bool sendQuestReady();
    bool sendNextQuestState();
    bool sendQuestRetire();
    bool sendQuestFieldInfo(int fieldID);
    bool sendQuestAccept(int requestKind, const GmClProto::t_QuestIssueUID& issuedUID,
                         const GmClProto::t_FieldUID& fieldUID,
                         const GmClProto::t_SelectMercenaryInfo& mercenary, int questID,
                         const GmClProto::t_CUID& targetCUID,
                         const GmClProto::e_CommunityRelationKind& relation, int enchantBits,
                         int freeEnchantBits, const std::vector<GmClProto::t_CUID>& nearby);
    bool sendQuestEnchantAdd(int addEnchantBit, int addFreeEnchantBit,
                             const std::vector<GmClProto::t_CUID>& nearby);
    bool sendQuestAcceptConditionCheck(const GmClProto::t_QuestIssueUID& uid);
    bool sendQuestInfo(const std::vector<int>& questIDs);
    void sendQuestFailureCollectType(unsigned int type);

    // Queues the presentation of the active quest's state unless it is already queued.
    void questStateChangeStartDisplay();

    // Read directly by the chapter window.
    bool m_isAllQuestSrcRequested = false;

private:
    QuestManager() = default;

    // The object can be null: state changes and progress updates carry none, so their listeners
    // ask the manager for the quest instead.
    static void dispatch(QuestEventType type, engine::Ref* object) { event[type].dispatch(object); }
    void applyState(NetworkObject* info, int state, QuestOne& quest);
    void questStateEnd(const GmClProto::t_QuestUID& uid);

    std::vector<engine::RefPtr<QuestOne>> m_quests;
    // Either zero or the UID of an entry in m_quests: it is set right after the quest is added and
    // zeroed when that quest ends or the lists are cleared.
    GmClProto::t_QuestUID m_activeUID;
    // In the order the quests ended, which is why getFinishQuest() takes the last entry.
    std::vector<engine::RefPtr<QuestOne>> m_finished;
};

} // namespace jqv
