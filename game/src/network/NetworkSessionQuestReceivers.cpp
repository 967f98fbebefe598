/*
 * Receives the quest procedures of a NetworkSession and hands their data to the feature ports.
 * Source data and quest lists go to QuestDataPort as they arrive, while quest states and answers
 * to quest requests are first copied into a message object for QuestPort. Opening the quest board
 * and the voyage stay time go to HudPort, and the start of the feed is raised as a NetworkManager
 * event. A message is created, filled and, in most receivers, given a type code before the port
 * call, which comes last so that the port gets it complete. Nothing here remembers earlier
 * messages or checks the order in which states arrive.
 */
#include "network/NetworkSession.h"

#include "network/NetworkManager.h"
#include "network/ReceivedMessageSupport.h"
#include "network/ReceivedTypeCodes.h"
#include "network/port/HudPort.h"
#include "network/port/QuestDataPort.h"
#include "network/port/QuestPort.h"
#include "network/quest/CommunityQuestWarp_Response.h"
#include "network/quest/QuestAcceptConditionCheckResponse.h"
#include "network/quest/QuestAcceptResponse.h"
#include "network/quest/QuestChapterOpenInfo.h"
#include "network/quest/QuestEnchantAdd.h"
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
#include "network/quest/QuestRetireResponse.h"
#include "network/quest/QuestStartVoyage.h"
#include "network/quest/QuestTrophyInfo.h"

#include "protocol/battle_quest.h"

#include <string>
#include <vector>

namespace jqv {

using received::toStdString;

namespace {

// The quest states of the state messages.
enum QuestState : int {
    // The numbers are written out, so adding a state in the middle does not shift the others; 0 is
    // not used. A state number is passed beside the type code and does not replace it: an init
    // message gets kQuestStateInitTypeCode and also travels with kStateInit, which is 1. The
    // progress update has no entry because it goes through a port method of its own.
    kStateInit = 1,
    kStateBeginEvent = 2,
    kStateProgressStart = 3,
    kStateEndEvent = 4,
    kStateIntermission = 5,
    kStateResult = 6,
    kStateResultTrophy = 7,
    kStateReturn = 8,
    kStateEnd = 9,
    kStateStampReward = 10,
};

// Looks the port up on each call instead of keeping a reference, so no receiver depends on when
// the port was set up relative to this code.
QuestPort& quests()
{
    return FeaturePorts::get<QuestPort>();
}

// Last step of most state receivers. The type code is set before recvState because the port may
// read it as soon as it gets the message, so the caller must have filled all other fields by then.
// The caller must also pair the code and the state correctly: both are plain values, and a
// mismatch such as the return code with kStateEnd would still compile.
template <class Message> void passState(Message* pMessage, int typeCode, QuestState state)
{
    pMessage->setTypeCode(typeCode);
    quests().recvState(pMessage, state);
}

// Builds the answers that carry a result number. Message needs a static create(), a result field
// and setTypeCode(). The result is stored as it came, so failures reach the port just like
// successes. Further fields are left to the caller, as the retire answer does with its uid.
template <class Message> Message* createResult(int result, int typeCode)
{
    Message* pMessage = Message::create();
    pMessage->result = result;
    pMessage->setTypeCode(typeCode);
    return pMessage;
}

} // namespace

// Unlike the two source data receivers below, this one has no param_bit, so the port gets the
// array alone.
void NetworkSession::S_GMCL_QUEST_ENCHANT_SRC_DATA(::GmClProto::t_QuestEnchantSrcDataArray data)
{
    // __func__ is the name of the function it stands in, here S_GMCL_QUEST_ENCHANT_SRC_DATA. The
    // call therefore has to stay in each receiver; moved into a shared helper, it would log the
    // helper's name.
    logReceivedProcedure(__func__);
    FeaturePorts::get<QuestDataPort>().setSrc(data);
}

// Category data goes to recvSrcChapter while quest data goes to recvSrc, both with param_bit
// passed through without being interpreted here.
void NetworkSession::S_GMCL_QUEST_CATEGORY_SRC_DATA(int param_bit,
                                                    ::GmClProto::t_QuestCategorySrcDataArray data)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<QuestDataPort>().recvSrcChapter(param_bit, data);
}

void NetworkSession::S_GMCL_QUEST_SRC_DATA(int param_bit, ::GmClProto::t_QuestSrcDataArray data)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<QuestDataPort>().recvSrc(param_bit, data);
}

void NetworkSession::S_GMCL_ACCEPTABLE_QUEST_LIST(int param_bit, ::GmClProto::t_AcceptableQuestArray data)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<QuestDataPort>().recv(param_bit, data);
}

// Makes the same recv(param_bit, data) call as the acceptable quest list above. Only the type of
// the array differs between the two calls, so changing the parameter type here can change which
// recv is chosen.
void NetworkSession::S_GMCL_QUEST_HISTORY_DATA(int param_bit, ::GmClProto::t_QuestHistoryArray data)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<QuestDataPort>().recv(param_bit, data);
}

// The three lists share one type, so the compiler would not notice a swap. The order scenario,
// hunter1, hunter2 has to be kept in the port call.
void NetworkSession::S_GMCL_RECOMMENDED_QUEST_LIST(::GmClProto::t_RecommendedQuestArray scenario_quests,
                                                   ::GmClProto::t_RecommendedQuestArray hunter1_quests,
                                                   ::GmClProto::t_RecommendedQuestArray hunter2_quests)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<QuestDataPort>().recvRecommendQuestList(scenario_quests, hunter1_quests,
                                                              hunter2_quests);
}

void NetworkSession::S_GMCL_ACCEPTABLE_QUEST_UPDATE(::GmClProto::t_AcceptableQuestArray)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_QUEST_MINIMAP_LOAD(int, ::GmClProto::t_GmQuestMinimapArray)
{
}

// Describes the quest itself and not one of its states, so it skips passState and goes to
// recvQuestInfoBase with no state number. The type code has to be set here for the same reason.
void NetworkSession::S_GMCL_QUEST_INFO_BASE(::GmClProto::t_QuestUID uid, int id, int begin_sign,
                                            int complete_sign, int fail_sign,
                                            ::GmClProto::t_QuestMarkerArray markers,
                                            ::GmClProto::t_QuestTargetSymbolArray target_symbols)
{
    logReceivedProcedure(__func__);
    QuestInfoBase* pInfo = QuestInfoBase::create();
    pInfo->uid = uid;
    pInfo->id = id;
    pInfo->begin_sign = begin_sign;
    pInfo->complete_sign = complete_sign;
    pInfo->fail_sign = fail_sign;
    pInfo->markers = markers;
    pInfo->target_symbols = target_symbols;
    pInfo->setTypeCode(kQuestInfoBaseTypeCode);
    quests().recvQuestInfoBase(pInfo);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_INIT(::GmClProto::t_QuestUID uid, int warp_image)
{
    logReceivedProcedure(__func__);
    QuestInfoStateInit* pInfo = QuestInfoStateInit::create();
    pInfo->uid = uid;
    pInfo->warp_image = warp_image;
    passState(pInfo, kQuestStateInitTypeCode, kStateInit);
}

// The scene id arrives as a protocol string and is converted to std::string for the message. The
// end event receiver has the same parameters but uses its own message type, type code and state
// number (4 instead of 2).
void NetworkSession::S_GMCL_QUEST_INFO_STATE_BEGIN_EVENT(::GmClProto::t_QuestUID uid,
                                                         unsigned int remain_time, ::tavol::string scene_id)
{
    logReceivedProcedure(__func__);
    QuestInfoStateBeginEvent* pInfo = QuestInfoStateBeginEvent::create();
    pInfo->uid = uid;
    pInfo->remain_time = remain_time;
    pInfo->scene_id = toStdString(scene_id);
    passState(pInfo, kQuestStateBeginEventTypeCode, kStateBeginEvent);
}

// Carries the full description of the running quest: title, image and purpose are sent here and
// not repeated by the progress update. The time is given as a start and an end, whereas the update
// gives a remaining time.
void NetworkSession::S_GMCL_QUEST_INFO_STATE_PROGRESS_START(::GmClProto::t_QuestUID uid,
                                                            unsigned int start_time, unsigned int end_time,
                                                            ::tavol::string title, int image_id,
                                                            ::GmClProto::t_QuestStringArray purpose,
                                                            ::GmClProto::t_QuestStringArray progress,
                                                            int using_enchant_bit, int using_free_enchant_bit)
{
    logReceivedProcedure(__func__);
    QuestInfoStateProgressStart* pInfo = QuestInfoStateProgressStart::create();
    pInfo->uid = uid;
    pInfo->start_time = start_time;
    pInfo->end_time = end_time;
    pInfo->title = toStdString(title);
    pInfo->image_id = image_id;
    pInfo->purpose = purpose;
    pInfo->progress = progress;
    pInfo->using_enchant_bit = using_enchant_bit;
    pInfo->using_free_enchant_bit = using_free_enchant_bit;
    passState(pInfo, kQuestStateProgressStartTypeCode, kStateProgressStart);
}

// Refreshes a quest in progress without changing its state, so it uses
// recvQuestStateProgressUpdate instead of recvState. Only the remaining time, the progress strings
// and the two enchant bit fields are sent; the bit fields arrive as whole values and are stored
// without merging them with earlier ones.
void NetworkSession::S_GMCL_QUEST_INFO_STATE_PROGRESS_UPDATE(::GmClProto::t_QuestUID uid,
                                                             unsigned int remain_time,
                                                             ::GmClProto::t_QuestStringArray progress,
                                                             int using_enchant_bit,
                                                             int using_free_enchant_bit)
{
    logReceivedProcedure(__func__);
    QuestInfoStateProgressUpdate* pInfo = QuestInfoStateProgressUpdate::create();
    pInfo->uid = uid;
    pInfo->remain_time = remain_time;
    pInfo->progress = progress;
    pInfo->using_enchant_bit = using_enchant_bit;
    pInfo->using_free_enchant_bit = using_free_enchant_bit;
    pInfo->setTypeCode(kQuestStateProgressUpdateTypeCode);
    quests().recvQuestStateProgressUpdate(pInfo);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_END_EVENT(::GmClProto::t_QuestUID uid, unsigned int remain_time,
                                                       ::tavol::string scene_id)
{
    logReceivedProcedure(__func__);
    QuestInfoStateEndEvent* pInfo = QuestInfoStateEndEvent::create();
    pInfo->uid = uid;
    pInfo->remain_time = remain_time;
    pInfo->scene_id = toStdString(scene_id);
    passState(pInfo, kQuestStateEndEventTypeCode, kStateEndEvent);
}

// The reason and the count are forwarded as raw numbers; their meaning is left to the port.
void NetworkSession::S_GMCL_QUEST_INFO_STATE_INTERMISSION(::GmClProto::t_QuestUID uid,
                                                          unsigned int remain_time, int reason,
                                                          ::GmClProto::t_QuestStringArray progress,
                                                          unsigned int count)
{
    logReceivedProcedure(__func__);
    QuestInfoStateIntermission* pInfo = QuestInfoStateIntermission::create();
    pInfo->uid = uid;
    pInfo->remain_time = remain_time;
    pInfo->reason = reason;
    pInfo->progress = progress;
    pInfo->count = count;
    passState(pInfo, kQuestStateIntermissionTypeCode, kStateIntermission);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_RESULT(::GmClProto::t_QuestUID uid, unsigned int remain_time,
                                                    int reason, unsigned int clear_num,
                                                    ::GmClProto::t_QuestReward reward, ::tavol::string info)
{
    logReceivedProcedure(__func__);
    QuestInfoStateResult* pResult = QuestInfoStateResult::create();
    pResult->uid = uid;
    pResult->remain_time = remain_time;
    pResult->reason = reason;
    pResult->clear_num = clear_num;
    pResult->reward = reward;
    pResult->info = toStdString(info);
    passState(pResult, kQuestStateResultTypeCode, kStateResult);
}

// Follows the plain result as a state of its own, 7 after 6, and carries the opened trophy items
// instead of the reward.
void NetworkSession::S_GMCL_QUEST_INFO_STATE_RESULT_TROPHY(::GmClProto::t_QuestUID uid,
                                                           unsigned int remain_time,
                                                           ::GmClProto::t_QuestTrophyOpenDataArray items)
{
    logReceivedProcedure(__func__);
    QuestInfoStateResultTrophy* pInfo = QuestInfoStateResultTrophy::create();
    pInfo->uid = uid;
    pInfo->remain_time = remain_time;
    pInfo->items = items;
    passState(pInfo, kQuestStateResultTrophyTypeCode, kStateResultTrophy);
}

// The uid is the only content. What tells this message from the end message below is its type, its
// type code and its state, 8 here and 9 there.
void NetworkSession::S_GMCL_QUEST_INFO_STATE_RETURN(::GmClProto::t_QuestUID uid)
{
    logReceivedProcedure(__func__);
    QuestInfoStateReturn* pInfo = QuestInfoStateReturn::create();
    pInfo->uid = uid;
    passState(pInfo, kQuestStateReturnTypeCode, kStateReturn);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_END(::GmClProto::t_QuestUID uid)
{
    logReceivedProcedure(__func__);
    QuestInfoStateEnd* pInfo = QuestInfoStateEnd::create();
    pInfo->uid = uid;
    passState(pInfo, kQuestStateEndTypeCode, kStateEnd);
}

// Calls recvState directly instead of passState, so no type code is set in this receiver and the
// port has state 10 and the message type to go by.
void NetworkSession::S_GMCL_QUEST_INFO_STATE_STAMP_REWARD(::GmClProto::t_QuestUID uid,
                                                          unsigned int remain_time, unsigned int clear_num,
                                                          ::GmClProto::t_QuestReward reward)
{
    logReceivedProcedure(__func__);
    QuestInfoStateStampReward* pInfo = QuestInfoStateStampReward::create();
    pInfo->uid = uid;
    pInfo->remain_time = remain_time;
    pInfo->clear_num = clear_num;
    pInfo->reward = reward;
    quests().recvState(pInfo, kStateStampReward);
}

void NetworkSession::S_GMCL_QUEST_TROPHY_INFO(::GmClProto::t_QuestUID uid,
                                              ::GmClProto::t_QuestTrophyBaseItemArray data)
{
    logReceivedProcedure(__func__);
    QuestTrophyInfo* pInfo = QuestTrophyInfo::create();
    pInfo->uid = uid;
    pInfo->data = data;
    pInfo->setTypeCode(kQuestTrophyInfoTypeCode);
    quests().recvQuestTrophyInfo(pInfo);
}

// This form of the answer is logged and goes no further; the TW form below is the one that reaches
// QuestPort.
void NetworkSession::C_GMCL_QUEST_ACCEPT_REQ_Response(int, ::GmClProto::t_QuestIssueUID, int,
                                                      ::GmClProto::t_QuestStringArray)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_TW_QUEST_ACCEPT_REQ_Response(int request_kind,
                                                         ::GmClProto::t_QuestIssueUID issued_uid,
                                                         int result_bit,
                                                         ::GmClProto::t_QuestStringArray result_message)
{
    logReceivedProcedure(__func__);
    QuestAcceptResponse* pResponse = QuestAcceptResponse::create();
    pResponse->request_kind = request_kind;
    pResponse->issued_uid = issued_uid;
    pResponse->result_bit = result_bit;
    pResponse->result_message = result_message;
    pResponse->setTypeCode(kQuestAcceptResponseTypeCode);
    quests().recvQuestAccept_Response(pResponse);
}

void NetworkSession::C_GMCL_QUEST_ACCEPT_CONDITION_CHECK_Response(
    ::GmClProto::t_QuestIssueUID uid, int result, ::GmClProto::t_QuestStringArray result_message)
{
    logReceivedProcedure(__func__);
    QuestAcceptConditionCheckResponse* pResponse = QuestAcceptConditionCheckResponse::create();
    pResponse->uid = uid;
    pResponse->result = result;
    // Copies the strings one by one through iterators, where the accept answer above assigns the
    // whole array. An empty array leaves an empty list. get() is called twice, which is valid only
    // as long as both calls refer to the same container and not to separate copies.
    pResponse->result_message.assign(result_message.get().begin(), result_message.get().end());
    quests().recvQuestAcceptConditionCheck_Response(pResponse);
}

void NetworkSession::C_GMCL_QUEST_RETIRE_REQ_Response(::GmClProto::t_QuestUID uid, int result)
{
    logReceivedProcedure(__func__);
    QuestRetireResponse* pResponse = createResult<QuestRetireResponse>(result, kQuestRetireResponseTypeCode);
    // createResult has filled only the result and the type code, so the uid must be added before
    // the port call for the port to know which quest was retired.
    pResponse->uid = uid;
    quests().recvQuestRetire_Response(pResponse);
}

void NetworkSession::C_GMCL_QUEST_ENCHANT_ADD_REQ_Response(int)
{
    logReceivedProcedure(__func__);
}

// The result is the whole content, so the message goes straight from createResult to the port with
// nothing to fill in between.
void NetworkSession::C_GMCL_TW_QUEST_ENCHANT_ADD_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    quests().recvQuestEnchantAdd_Response(createResult<QuestEnchantAdd>(result, kQuestEnchantAddTypeCode));
}

void NetworkSession::C_GMCL_QUEST_TROPHY_COLLECT_REQ_Response(::GmClProto::e_QuestTrophyCollectKind,
                                                              ::GmClProto::t_QuestUID, int, int, int)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_QUEST_START_VOYAGE_Response(int result)
{
    logReceivedProcedure(__func__);
    quests().recvQuestStartVoyage(createResult<QuestStartVoyage>(result, kQuestStartVoyageTypeCode));
}

void NetworkSession::C_GMCL_COMMUNITY_QUEST_WARP_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    quests().recvQuestCommunityQuestWarp_Response(
        createResult<CommunityQuestWarp_Response>(result, kCommunityQuestWarpTypeCode));
}

void NetworkSession::S_GMCL_QUEST_BOARD_OPEN(::GmClProto::t_QuestBoardNumArray board_num_array,
                                             bool show_recommend_quest)
{
    logReceivedProcedure(__func__);
    // Turns the protocol array into a plain vector, keeping order and duplicates: boards 3, 7, 3
    // stay 3, 7, 3. An empty array still opens the list, with no board numbers.
    const std::vector<int> boards(board_num_array.get().begin(), board_num_array.get().end());
    FeaturePorts::get<HudPort>().openQuestChapterList(
        QuestChapterOpenInfo::create(boards, show_recommend_quest));
}

// Each time arrives split into a high and a low int and is passed on in those halves; joining them
// is up to the port. With four ints in a row, swapped arguments would compile, so keep the order
// start high, start low, end high, end low.
void NetworkSession::S_GMCL_VOYAGE_STAY_TIME(int startTimeHigh, int startTimeLow, int endTimeHigh,
                                             int endTimeLow, bool isDuringTheStay)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<HudPort>().recvVoyageStayTime(startTimeHigh, startTimeLow, endTimeHigh, endTimeLow,
                                                    isDuringTheStay);
}

void NetworkSession::S_GMCL_FEED_BEGIN()
{
    logReceivedProcedure(__func__);
    // The jqv:: qualifier is needed because inside this method the plain name S_GMCL_FEED_BEGIN
    // would find the method itself and not the event index. The procedure has no parameters, so
    // listeners get a null message and must not read from it.
    NetworkManager::event[jqv::S_GMCL_FEED_BEGIN].dispatch(nullptr);
}

} // namespace jqv
