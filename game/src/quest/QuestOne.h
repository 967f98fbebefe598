/*
 * Holds what the client knows of one quest under way: its identity, the current state object,
 * telop ids, markers, enchant bits, trophies and target symbols. State numbers drive the class:
 * the inline tests compare the number the state object reports, and 0 is also the answer when
 * there is no object. The recv methods refresh or replace that object, while the other data lives
 * in QuestOne itself and outlasts the switch.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "quest/QuestStateBase.h"
#include "quest/QuestTrophyBaseItem.h"
#include "quest/port/QuestMarkerHolder.h"

#include "protocol/battle_quest/t_QuestTargetSymbolArray.h"
#include "protocol/battle_quest/t_QuestUID.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

class QuestInfoBase;
class QuestInfoStateBeginEvent;
class QuestInfoStateEndEvent;
class QuestInfoStateInit;
class QuestInfoStateIntermission;
class QuestInfoStateProgressStart;
class QuestInfoStateProgressUpdate;
class QuestInfoStateResult;
class QuestInfoStateResultTrophy;
class QuestInfoStateReturn;
class QuestInfoStateStampReward;
class QuestTrophyInfo;

// A quest the player is on, with the one state object that mirrors the server's state.
class QuestOne : public engine::Ref {
public:
    // The way to make a QuestOne, since the constructor is private.
    static QuestOne* create(const GmClProto::t_QuestUID& uid, int questID);

    const GmClProto::t_QuestUID& getQuestUID() const { return m_uid; }
    int getQuestID() const { return m_questID; }
    // Null after releaseState. The pointer is not owned by the caller, and the next state change
    // may destroy the object, so fetch it again rather than keep it.
    QuestStateBase* getQuestState() const { return m_pState.get(); }
    int getState() const { return m_pState ? m_pState->getState() : 0; }
    // Differs from the isState tests when there is no state object: checkState(0) is then false,
    // while isStateNone() is true.
    bool checkState(unsigned int state) const
    {
        return m_pState && static_cast<unsigned int>(m_pState->getState()) == state;
    }
    bool isStateNone() const { return getState() == 0; }
    bool isStateInit() const { return getState() == 1; }
    bool isStateBeginEvent() const { return getState() == 2; }
    bool isStateProgress() const { return getState() == 3; }
    bool isStateEndEvent() const { return getState() == 4; }
    bool isStateIntermission() const { return getState() == 5; }
    bool isStateResult() const { return getState() == 6; }
    bool isStateResultTrophy() const { return getState() == 7; }
    bool isStateReturn() const { return getState() == 8; }
    // No recv method of this class starts state 9; they cover 1 to 8 and 10.
    bool isStateEnd() const { return getState() == 9; }
    bool isStateStampReward() const { return getState() == 10; }
    bool isEventSceneState() const { return isStateBeginEvent() || isStateEndEvent(); }

    void setDisplayed(bool displayed);
    // The flag lives in the state object, so it is false without one and is not carried over by
    // QuestOne when the state is replaced.
    bool isDisplayed() const { return m_pState && m_pState->isDisplayed(); }
    void update(float dt);
    // Terminates and drops the state; a second call does nothing. Until the next state message
    // getState() returns 0 and update has no effect.
    void releaseState();

    // The info must not be null. Call it before the progress start and intermission messages,
    // which read the telop ids it stores.
    void setBaseInfo(const QuestInfoBase* info);
    void setTelopID(int begin, int successEnd, int failureEnd);
    const MultiID& getTelopIDBeigin() const { return m_beginTelopID; }
    const MultiID& getTelopIDSuccessEnd() const { return m_successTelopID; }
    const MultiID& getTelopIDFailureEnd() const { return m_failureTelopID; }
    void setMarkers(const GmClProto::t_QuestMarkerArray& markers);
    void setTargetSymbols(const GmClProto::t_QuestTargetSymbolArray& symbols);
    const std::vector<int>& getTargetSymbols() const { return m_targetSymbols; }
    // The field keeps at most a weak pointer.
    const std::shared_ptr<QuestMarkerHolder>& getNavigation() const { return m_pNavigation; }
    // Overwrites both values rather than merging bits. QuestOne does not reset them on leaving the
    // progress state, so they keep the last values received.
    void setEnchantFlg(int usingEnchantBit, int usingFreeEnchantBit);
    int getUsingEnchantBit() const { return m_usingEnchantBit; }
    int getUsingFreeEnchantBit() const { return m_usingFreeEnchantBit; }
    const std::vector<QuestTrophyBaseItem>& getQuestTrophyInfoArray() const { return m_trophies; }
    void recvQuestTrophyInfo(const QuestTrophyInfo* info);
    // The progress lines of the progress or intermission state, else none.
    std::vector<std::string> getProgressTelop() const;

    void recvQuestStateInit(const QuestInfoStateInit* info);
    void recvQuestStateBeginEvent(const QuestInfoStateBeginEvent* info);
    void recvQuestStateProgressStart(const QuestInfoStateProgressStart* info);
    void recvQuestStateEndEvent(const QuestInfoStateEndEvent* info);
    void recvQuestStateIntermission(const QuestInfoStateIntermission* info);
    void recvQuestStateResult(const QuestInfoStateResult* info);
    void recvQuestStateResultTrophy(const QuestInfoStateResultTrophy* info);
    void recvQuestStateReturn(const QuestInfoStateReturn* info);
    void recvQuestStateStampReward(const QuestInfoStateStampReward* info);
    // Only in the progress state.
    void recvQuestStateProgressUpdate(const QuestInfoStateProgressUpdate* info);
    // Only in the result state.
    void recvQuestTrophyCollect(int kind, int itemID, int itemCount, int result);

private:
    QuestOne(const GmClProto::t_QuestUID& uid, int questID);
    // Private, so outside code can neither put a QuestOne on the stack nor delete one through this
    // type; its lifetime runs through the reference count of engine::Ref.
    ~QuestOne() override;

    // Re-initialises the state object when it is already a State, else replaces it.
    template <class State, class Message, class... Extra>
    void receive(int stateNumber, const Message* info, const Extra&... extra);

    GmClProto::t_QuestUID m_uid;
    int m_questID = 0;
    // May be null, so methods test it before use.
    engine::RefPtr<QuestStateBase> m_pState;
    // Created once in the constructor and kept through state changes; setMarkers only replaces its
    // destinations.
    std::shared_ptr<QuestMarkerHolder> m_pNavigation;
    MultiID m_beginTelopID;
    MultiID m_successTelopID;
    MultiID m_failureTelopID;
    int m_usingEnchantBit = 0;
    int m_usingFreeEnchantBit = 0;
    std::vector<QuestTrophyBaseItem> m_trophies;
    std::vector<int> m_targetSymbols;
};

} // namespace jqv
