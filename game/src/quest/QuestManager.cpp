/*
 * Keeps the running quests in step with the server and reports their changes as events.
 * recvQuestInfoBase adds a quest and makes it the active one; recvState then moves that quest
 * through its states, with the old state's end event before the change and the new state's start
 * event after it. An ended quest moves from the running list to the finished list. In the other
 * direction, the send methods need a connection, and some also an active quest in a suitable
 * state, before they issue a request.
 */
#include "quest/QuestManager.h"

#include "base/logging/Log.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/port/PlatformPort.h"
#include "network/quest/QuestInfoBase.h"
#include "network/quest/QuestInfoStateBeginEvent.h"
#include "network/quest/QuestInfoStateEnd.h"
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
#include "quest/QuestManagerPort.h"
#include "quest/QuestModelDataPort.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/port/QuestStatePresenterPort.h"

#include "protocol/battle_quest.h"

#include <algorithm>
#include <climits>

namespace jqv {

namespace {

// The values are compared with QuestOne::getState() and also index the event tables below, so
// renumbering a state means moving its table entries too.
enum State : int {
    kInit = 1,
    kBeginEvent = 2,
    kProgressStart = 3,
    kEndEvent = 4,
    kIntermission = 5,
    kResult = 6,
    kResultTrophy = 7,
    kReturn = 8,
    kEnd = 9,
    kStampReward = 10,
};

bool sameUID(const GmClProto::t_QuestUID& a, const GmClProto::t_QuestUID& b)
{
    return a.high == b.high && a.low == b.low;
}

// Start and end events by state number 0 to 10.
constexpr QuestEventType kStartEvents[] = {
    kQuestEventNone,          kQuestEventInitStart,         kQuestEventBeginEventStart,
    kQuestEventProgressStart, kQuestEventEndEventStart,     kQuestEventIntermissionStart,
    kQuestEventResultStart,   kQuestEventResultTrophyStart, kQuestEventReturnStart,
    kQuestEventNone,          kQuestEventStampRewardStart};
// Entry 9 holds no event because the end of the active quest is reported by recvState as
// kQuestEventNoActiveQuest instead. State 3, for example, gives kQuestEventProgressEnd.
constexpr QuestEventType kEndEvents[] = {
    kQuestEventNone,        kQuestEventInitEnd,         kQuestEventBeginEventEnd,
    kQuestEventProgressEnd, kQuestEventEndEventEnd,     kQuestEventIntermissionEnd,
    kQuestEventResultEnd,   kQuestEventResultTrophyEnd, kQuestEventReturnEnd,
    kQuestEventNone,        kQuestEventStampRewardEnd};

// The parameter type fixes the length at 11, so a table of another size does not compile, and the
// range test keeps an unknown state number from reading outside it.
QuestEventType lookUp(const QuestEventType (&events)[11], const QuestOne* pQuest)
{
    if (!pQuest) {
        return kQuestEventNone;
    }
    const int state = pQuest->getState();
    return state >= 0 && state <= 10 ? events[state] : kQuestEventNone;
}

// Copies by range, so the length comes from the source string and not from a terminating null.
tavol::string toTavol(const std::string& text)
{
    return tavol::string(text.begin(), text.end());
}

GmClProto::t_CUIDList toCUIDList(const std::vector<GmClProto::t_CUID>& cuids)
{
    GmClProto::t_CUIDList list;
    for (const GmClProto::t_CUID& cuid : cuids) {
        list.add(cuid);
    }
    return list;
}

// The request carries the price as an int. Clamping sends 3000000000 as 2147483647, where a plain
// cast would wrap it to a negative number.
int saturatedPrice(long long price)
{
    return static_cast<int>(std::clamp<long long>(price, INT_MIN, INT_MAX));
}

} // namespace

QuestManager::Dispatcher QuestManager::event;

QuestManager& QuestManager::getInstance()
{
    static QuestManager s_instance;
    return s_instance;
}

// Installing the two ports connects the network layer to the quest code. They are handed over as
// unique_ptr, so this class keeps no pointer to them, and terminate() puts null in their place.
bool QuestManager::initialize()
{
    m_activeUID = {};
    FeaturePorts::install<QuestPort>(std::make_unique<QuestManagerPort>());
    FeaturePorts::install<QuestDataPort>(std::make_unique<QuestModelDataPort>());
    return true;
}

bool QuestManager::terminate()
{
    clear();
    FeaturePorts::install<QuestPort>(nullptr);
    FeaturePorts::install<QuestDataPort>(nullptr);
    return true;
}

// Leaves the ports and the event listeners in place, so quest messages still arrive here after a
// relogin. Resetting the request flag lets the full master data count as not yet requested.
void QuestManager::clear()
{
    m_quests.clear();
    m_finished.clear();
    m_activeUID = {};
    m_isAllQuestSrcRequested = false;
}

// Searches the running quests only, not the finished ones. The pointer is borrowed from the list,
// so a caller that dispatches events while using it should hold its own reference, as recvState
// does.
QuestOne* QuestManager::findQuestOne(const GmClProto::t_QuestUID& uid) const
{
    for (const auto& pQuest : m_quests) {
        if (sameUID(pQuest->getQuestUID(), uid)) {
            return pQuest.get();
        }
    }
    return nullptr;
}

QuestEventType QuestManager::getEventTypeStateStart() const
{
    return lookUp(kStartEvents, getActiveQuestOne());
}

QuestEventType QuestManager::getEventTypeStateEnd() const
{
    return lookUp(kEndEvents, getActiveQuestOne());
}

// A UID that is already running is ignored, so a repeated message neither duplicates the quest nor
// changes which one is active. A new quest takes over as the active one even while another is
// still in the list.
void QuestManager::recvQuestInfoBase(const QuestInfoBase* info)
{
    if (!info || isQuestOne(info->uid)) {
        return;
    }
    engine::RefPtr<QuestOne> pQuest(QuestOne::create(info->uid, info->id));
    m_quests.push_back(pQuest);
    m_activeUID = info->uid;
    pQuest->setBaseInfo(info);
}

// Without an active quest or an object the message is dropped. Only the end message has its UID
// compared here; the other states are applied to the active quest.
void QuestManager::recvState(NetworkObject* info, int state)
{
    QuestOne* pActive = getActiveQuestOne();
    if (!isActiveQuest() || !pActive || !info) {
        return;
    }
    if (state == kEnd) {
        const auto* pEnd = static_cast<const QuestInfoStateEnd*>(info);
        if (!sameUID(pEnd->uid, m_activeUID)) {
            // Another quest ends: the active one did not change state.
            questStateEnd(pEnd->uid);
            return;
        }
    }
    // Holds a reference across the dispatches below: a listener that calls clear() could otherwise
    // release the quest before applyState uses it.
    engine::RefPtr<QuestOne> pQuest(pActive);
    // Must run before applyState, while the quest still reports its old state: on a change from 3
    // to 4 the lookup gives kQuestEventProgressEnd. A repeat of the current state skips the end
    // event but is still applied.
    if (state != pQuest->getState()) {
        const QuestEventType endEvent = getEventTypeStateEnd();
        // The comparison depends on the order of the enumerators in QuestEventType, as does the
        // one for start events, so inserting or moving values there changes which events are
        // dispatched.
        if (endEvent >= kQuestEventInitEnd && endEvent <= kQuestEventReturnEnd) {
            dispatch(endEvent, nullptr);
        }
    }
    applyState(info, state, *pQuest);
    questStateChangeStartDisplay();
    // Looked up only now because applyState may have changed the state or ended the quest.
    const QuestEventType startEvent = getEventTypeStateStart();
    if (startEvent >= kQuestEventInitStart && startEvent <= kQuestEventReturnStart) {
        dispatch(startEvent, nullptr);
    }
    // An active quest was required on entry, so this reports the moment it is lost and not a
    // standing condition. It is reached when questStateEnd has zeroed the UID, or when a listener
    // has called clear().
    if (!isActiveQuest()) {
        dispatch(kQuestEventNoActiveQuest, nullptr);
    }
}

// The state number alone selects the cast, with no runtime type check, so info must really be the
// class that belongs to that number. An unknown number changes nothing.
void QuestManager::applyState(NetworkObject* info, int state, QuestOne& quest)
{
    switch (state) {
    case kInit:
        quest.recvQuestStateInit(static_cast<QuestInfoStateInit*>(info));
        break;
    case kBeginEvent:
        quest.recvQuestStateBeginEvent(static_cast<QuestInfoStateBeginEvent*>(info));
        break;
    case kProgressStart:
        quest.recvQuestStateProgressStart(static_cast<QuestInfoStateProgressStart*>(info));
        break;
    case kEndEvent:
        quest.recvQuestStateEndEvent(static_cast<QuestInfoStateEndEvent*>(info));
        break;
    case kIntermission:
        quest.recvQuestStateIntermission(static_cast<QuestInfoStateIntermission*>(info));
        break;
    case kResult:
        quest.recvQuestStateResult(static_cast<QuestInfoStateResult*>(info));
        break;
    case kResultTrophy:
        quest.recvQuestStateResultTrophy(static_cast<QuestInfoStateResultTrophy*>(info));
        break;
    case kReturn:
        quest.recvQuestStateReturn(static_cast<QuestInfoStateReturn*>(info));
        break;
    case kEnd:
        questStateEnd(static_cast<QuestInfoStateEnd*>(info)->uid);
        break;
    case kStampReward:
        quest.recvQuestStateStampReward(static_cast<QuestInfoStateStampReward*>(info));
        break;
    default:
        break;
    }
}

// An unknown UID is ignored. When the active quest ends, no remaining quest takes its place: the
// active UID stays zero until recvQuestInfoBase adds a new quest.
void QuestManager::questStateEnd(const GmClProto::t_QuestUID& uid)
{
    auto found =
        std::find_if(m_quests.begin(), m_quests.end(), [&uid](const engine::RefPtr<QuestOne>& pQuest) {
            return sameUID(pQuest->getQuestUID(), uid);
        });
    if (found == m_quests.end()) {
        return;
    }
    // The copy must come before the erase, which invalidates the iterator and drops the list's own
    // reference.
    m_finished.push_back(*found);
    m_quests.erase(found);
    if (sameUID(uid, m_activeUID)) {
        m_activeUID = {};
    }
}

// The UID selects the quest, so a running quest that is not the active one is updated too. An
// unknown UID sends no event.
void QuestManager::recvQuestStateProgressUpdate(const QuestInfoStateProgressUpdate* info)
{
    QuestOne* pQuest = info ? findQuestOne(info->uid) : nullptr;
    if (!pQuest) {
        return;
    }
    pQuest->recvQuestStateProgressUpdate(info);
    dispatch(kQuestEventProgressUpdate, nullptr);
}

// The dynamic_cast turns both null and an object of another class into null, and either is
// dropped.
void QuestManager::recvQuestTrophyInfo(engine::Ref* object)
{
    auto* pInfo = dynamic_cast<QuestTrophyInfo*>(object);
    if (!pInfo) {
        return;
    }
    if (QuestOne* pQuest = findQuestOne(pInfo->uid)) {
        pQuest->recvQuestTrophyInfo(pInfo);
    }
    // Dispatched even when no running quest matches, so listeners still get the trophies of a
    // quest that has already moved to the finished list.
    dispatch(kQuestEventTrophyInfo, pInfo);
}

void QuestManager::questStateChangeStartDisplay()
{
    QuestOne* pQuest = getActiveQuestOne();
    if (!pQuest || !pQuest->getQuestState() || pQuest->isDisplayed()) {
        return;
    }
    // Init, end and unknown states have no presentation, so they return before the displayed mark
    // is touched.
    switch (pQuest->getState()) {
    case kBeginEvent:
    case kProgressStart:
    case kEndEvent:
    case kIntermission:
    case kResult:
    case kStampReward:
    case kResultTrophy:
    case kReturn:
        break;
    default:
        return;
    }
    // The mark is set only when the presenter accepts the state; after a refusal the next call
    // tries again.
    if (FeaturePorts::get<QuestStatePresenterPort>().present(*pQuest)) {
        pQuest->setDisplayed(true);
    }
}

bool QuestManager::sendQuestReady()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    QuestOne* pQuest = getActiveQuestOne();
    if (!pContract || !pQuest || !pQuest->isStateInit()) {
        return false;
    }
    log::push(log::Quest, log::Information, "QuestManager::sendQuestReady");
    pContract->C_GMCL_QUEST_READY(m_activeUID);
    return true;
}

// Sends the number of the current state, not of the one wanted next. The sent mark belongs to the
// state object, so repeated calls for the same state issue a single request.
bool QuestManager::sendNextQuestState()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    QuestOne* pQuest = getActiveQuestOne();
    if (!pContract || !pQuest || !pQuest->getQuestState() || pQuest->getQuestState()->isSent()) {
        return false;
    }
    log::push(log::Quest, log::Information, "QuestManager::sendNextQuestState");
    pContract->C_GMCL_QUEST_NEXT_STATE_REQ(m_activeUID, pQuest->getState());
    pQuest->getQuestState()->setSent(true);
    return true;
}

bool QuestManager::sendQuestRetire()
{
    log::push(log::Quest, log::Information, "QuestManager::sendQuestRetire");
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_QUEST_RETIRE_REQ(m_activeUID);
    return true;
}

bool QuestManager::sendQuestFieldInfo(int fieldID)
{
    log::push(log::Quest, log::Information, "QuestManager::sendQuestFieldInfo[fieldID=%d]", fieldID);
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_FIELD_INFO_REQ(fieldID);
    return true;
}

bool QuestManager::sendQuestAccept(int requestKind, const GmClProto::t_QuestIssueUID& issuedUID,
                                   const GmClProto::t_FieldUID& fieldUID,
                                   const GmClProto::t_SelectMercenaryInfo& mercenary, int questID,
                                   const GmClProto::t_CUID& targetCUID,
                                   const GmClProto::e_CommunityRelationKind& relation, int enchantBits,
                                   int freeEnchantBits, const std::vector<GmClProto::t_CUID>& nearby)
{
    log::push(log::Quest, log::Information, "QuestManager::sendQuestAccept");
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    GmClProto::t_QuestAcceptRequestParam param;
    param.request_kind = requestKind;
    param.issued_uid = issuedUID;
    param.field_uid = fieldUID;
    param.quest_id = questID;
    param.target_cuid = targetCUID;
    param.community_relation = relation;
    // Takes the free enchants out of the paid ones: 7 with 2 free gives 5 paid and 2 free. This
    // holds only when the free bits are a subset of enchantBits, because XOR would add a bit that
    // is missing there.
    param.use_enchant_index_bit = enchantBits ^ freeEnchantBits;
    param.free_enchant_index_bit = freeEnchantBits;
    // A CUID with both words zero means no mercenary was chosen, and the list then stays empty.
    if (mercenary.cuid.high != 0 || mercenary.cuid.low != 0) {
        param.select_mercenary.add(mercenary);
    }
    param.nearby_location_characters = toCUIDList(nearby);
    const PlatformPort& platform = FeaturePorts::get<PlatformPort>();
    pContract->C_GMCL_TW_QUEST_ACCEPT_REQ(
        param, toTavol(platform.getOpenID()),
        GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
        toTavol(platform.getAccessToken()));
    return true;
}

bool QuestManager::sendQuestEnchantAdd(int addEnchantBit, int addFreeEnchantBit,
                                       const std::vector<GmClProto::t_CUID>& nearby)
{
    log::push(log::Quest, log::Information, "QuestManager::sendQuestEnchantAdd");
    GmClContract* pContract = NetworkManager::getGmCl();
    QuestOne* pQuest = getActiveQuestOne();
    if (!pContract || !pQuest) {
        return false;
    }
    const PlatformPort& platform = FeaturePorts::get<PlatformPort>();
    // The bits already in use go along with the additions. The price is looked up from
    // addEnchantBit alone, so addFreeEnchantBit does not raise it.
    pContract->C_GMCL_TW_QUEST_ENCHANT_ADD_REQ(
        m_activeUID, pQuest->getUsingEnchantBit(), pQuest->getUsingFreeEnchantBit(),
        saturatedPrice(QuestSrcEnchantTable::getInstance().getPrice(addEnchantBit)), addEnchantBit,
        addFreeEnchantBit, toCUIDList(nearby), toTavol(platform.getOpenID()),
        GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
        toTavol(platform.getAccessToken()));
    return true;
}

bool QuestManager::sendQuestAcceptConditionCheck(const GmClProto::t_QuestIssueUID& uid)
{
    log::push(log::Quest, log::Information, "QuestManager::sendQuestAcceptConditionCheck");
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_QUEST_ACCEPT_CONDITION_CHECK(uid);
    return true;
}

bool QuestManager::sendQuestInfo(const std::vector<int>& questIDs)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    // An empty list counts as a request for everything and is still sent, as an empty array. The
    // flag is set after the connection check, so an attempt without a connection does not count as
    // requested.
    if (questIDs.empty()) {
        m_isAllQuestSrcRequested = true;
    }
    GmClProto::t_QuestIDArray ids;
    for (int questID : questIDs) {
        ids.add(questID);
    }
    pContract->C_GMCL_QUEST_SRC_SET(ids);
    return true;
}

void QuestManager::sendQuestFailureCollectType(unsigned int type)
{
    log::push(log::Quest, log::Information, "QuestManager::sendQuestRetire__type[%d]",
              static_cast<int>(type));
}

} // namespace jqv
