/*
 * Turns the server's quest messages into one live state object and the data around it. A message
 * that starts a state goes through receive, which either feeds it to the current object or
 * terminates that object and builds the next. The telop ids from the base info have to be stored
 * early, because the progress and intermission states are given them when their message arrives.
 * Progress updates and trophy collections touch only a state of the right kind and never create
 * one.
 */
#include "quest/QuestOne.h"

#include "network/quest/QuestInfoBase.h"
#include "network/quest/QuestInfoStateBeginEvent.h"
#include "network/quest/QuestInfoStateEndEvent.h"
#include "network/quest/QuestInfoStateInit.h"
#include "network/quest/QuestInfoStateIntermission.h"
#include "network/quest/QuestInfoStateProgressStart.h"
#include "network/quest/QuestInfoStateProgressUpdate.h"
#include "network/quest/QuestInfoStateResult.h"
#include "network/quest/QuestInfoStateResultTrophy.h"
#include "network/quest/QuestInfoStateReturn.h"
#include "network/quest/QuestInfoStateStampReward.h"
#include "network/quest/QuestTrophyInfo.h"
#include "quest/QuestStateInit.h"
#include "quest/QuestStateIntermission.h"
#include "quest/QuestStateProgress.h"
#include "quest/QuestStateResult.h"
#include "quest/QuestStateResultTrophy.h"
#include "quest/QuestStateReturn.h"
#include "quest/QuestStateSceneEvent.h"
#include "quest/QuestStateStampReward.h"
#include "quest/port/QuestNavigationPort.h"

namespace jqv {

QuestOne* QuestOne::create(const GmClProto::t_QuestUID& uid, int questID)
{
    return engine::finishCreate(new QuestOne(uid, questID), true);
}

QuestOne::QuestOne(const GmClProto::t_QuestUID& uid, int questID)
    : m_uid(uid), m_questID(questID), m_pState(QuestStateBase::create()),
      m_pNavigation(FeaturePorts::get<QuestNavigationPort>().create())
{
}

QuestOne::~QuestOne()
{
    // Dropping the RefPtr alone would not call terminate. This runs in the destructor body, so the
    // other members, such as the navigation holder, are still alive while the state shuts down.
    releaseState();
}

void QuestOne::setDisplayed(bool displayed)
{
    if (m_pState) {
        m_pState->setDisplayed(displayed);
    }
}

void QuestOne::update(float dt)
{
    if (m_pState) {
        m_pState->update(dt);
    }
}

void QuestOne::releaseState()
{
    if (m_pState) {
        m_pState->terminate();
        m_pState.reset();
    }
}

void QuestOne::setBaseInfo(const QuestInfoBase* info)
{
    setTelopID(info->begin_sign, info->complete_sign, info->fail_sign);
    setMarkers(info->markers);
    setTargetSymbols(info->target_symbols);
}

void QuestOne::setTelopID(int begin, int successEnd, int failureEnd)
{
    // The cast keeps the bit pattern, so an id of -1 reaches MultiID as 4294967295.
    m_beginTelopID = MultiID(static_cast<std::uint32_t>(begin));
    m_successTelopID = MultiID(static_cast<std::uint32_t>(successEnd));
    m_failureTelopID = MultiID(static_cast<std::uint32_t>(failureEnd));
}

void QuestOne::setMarkers(const GmClProto::t_QuestMarkerArray& markers)
{
    if (m_pNavigation) {
        m_pNavigation->setDestinations(markers);
    }
}

void QuestOne::setTargetSymbols(const GmClProto::t_QuestTargetSymbolArray& symbols)
{
    m_targetSymbols.assign(symbols.get().begin(), symbols.get().end());
}

void QuestOne::setEnchantFlg(int usingEnchantBit, int usingFreeEnchantBit)
{
    m_usingEnchantBit = usingEnchantBit;
    m_usingFreeEnchantBit = usingFreeEnchantBit;
}

void QuestOne::recvQuestTrophyInfo(const QuestTrophyInfo* info)
{
    // Each message carries the full list, so the old entries go first; appending would duplicate
    // them.
    m_trophies.clear();
    for (const auto& item : info->data.get()) {
        m_trophies.push_back(QuestTrophyBaseItem::from(item));
    }
}

std::vector<std::string> QuestOne::getProgressTelop() const
{
    if (isStateProgress()) {
        // The static_cast relies on state number 3 belonging to QuestStateProgress alone, just as
        // 5 belongs to QuestStateIntermission.
        return static_cast<const QuestStateProgress*>(m_pState.get())->getProgress();
    }
    if (isStateIntermission()) {
        return static_cast<const QuestStateIntermission*>(m_pState.get())->getProgress();
    }
    return {};
}

// The state number, not the type, decides between refresh and replacement, so each caller must
// pair a number with the class that reports it; a wrong pair would make the static_cast undefined
// behaviour. On a change the old state is terminated before the new one is created, so the two are
// not active together.
template <class State, class Message, class... Extra>
void QuestOne::receive(int stateNumber, const Message* info, const Extra&... extra)
{
    if (m_pState && m_pState->getState() == stateNumber) {
        static_cast<State*>(m_pState.get())->initFrom(info, extra...);
        return;
    }
    releaseState();
    m_pState = State::create(info, extra...);
}

void QuestOne::recvQuestStateInit(const QuestInfoStateInit* info)
{
    receive<QuestStateInit>(1, info);
}

void QuestOne::recvQuestStateBeginEvent(const QuestInfoStateBeginEvent* info)
{
    receive<QuestStateSceneEvent>(2, info);
}

void QuestOne::recvQuestStateProgressStart(const QuestInfoStateProgressStart* info)
{
    // Passes on the begin telop id as it stands now, so setBaseInfo or setTelopID has to run
    // before this message.
    receive<QuestStateProgress>(3, info, m_beginTelopID);
    setEnchantFlg(info->using_enchant_bit, info->using_free_enchant_bit);
}

void QuestOne::recvQuestStateEndEvent(const QuestInfoStateEndEvent* info)
{
    // Begin and end events share a class but not a number: going from 2 to 4 builds a new object,
    // while a second 4 refreshes the existing one.
    receive<QuestStateSceneEvent>(4, info);
}

void QuestOne::recvQuestStateIntermission(const QuestInfoStateIntermission* info)
{
    // Both end telops go along, since the outcome is left to the state and its message.
    receive<QuestStateIntermission>(
        5, info, QuestStateIntermission::QuestTelops{m_questID, m_successTelopID, m_failureTelopID});
}

void QuestOne::recvQuestStateResult(const QuestInfoStateResult* info)
{
    receive<QuestStateResult>(6, info);
}

void QuestOne::recvQuestStateResultTrophy(const QuestInfoStateResultTrophy* info)
{
    receive<QuestStateResultTrophy>(7, info);
}

void QuestOne::recvQuestStateReturn(const QuestInfoStateReturn* info)
{
    receive<QuestStateReturn>(8, info);
}

void QuestOne::recvQuestStateStampReward(const QuestInfoStateStampReward* info)
{
    receive<QuestStateStampReward>(10, info);
}

void QuestOne::recvQuestStateProgressUpdate(const QuestInfoStateProgressUpdate* info)
{
    // A late update in another state is dropped whole, enchant bits included.
    if (!isStateProgress()) {
        return;
    }
    static_cast<QuestStateProgress*>(m_pState.get())->updateProgress(info);
    setEnchantFlg(info->using_enchant_bit, info->using_free_enchant_bit);
}

void QuestOne::recvQuestTrophyCollect(int kind, int itemID, int itemCount, int result)
{
    // Changes the result state's own trophies; m_trophies stays as recvQuestTrophyInfo left it.
    if (isStateResult()) {
        static_cast<QuestStateResult*>(m_pState.get())->updateTrophy(kind, itemID, itemCount, result);
    }
}

} // namespace jqv
