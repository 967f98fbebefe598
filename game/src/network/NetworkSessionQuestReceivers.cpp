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

QuestPort& quests()
{
    return FeaturePorts::get<QuestPort>();
}

template <class Message> void passState(Message* message, int typeCode, QuestState state)
{
    message->setTypeCode(typeCode);
    quests().recvState(message, state);
}

template <class Message> Message* createResult(int result, int typeCode)
{
    Message* message = Message::create();
    message->result = result;
    message->setTypeCode(typeCode);
    return message;
}

} // namespace

void NetworkSession::S_GMCL_QUEST_ENCHANT_SRC_DATA(::GmClProto::t_QuestEnchantSrcDataArray data)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<QuestDataPort>().setSrc(data);
}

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

void NetworkSession::S_GMCL_QUEST_HISTORY_DATA(int param_bit, ::GmClProto::t_QuestHistoryArray data)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<QuestDataPort>().recv(param_bit, data);
}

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

void NetworkSession::S_GMCL_QUEST_INFO_BASE(::GmClProto::t_QuestUID uid, int id, int begin_sign,
                                            int complete_sign, int fail_sign,
                                            ::GmClProto::t_QuestMarkerArray markers,
                                            ::GmClProto::t_QuestTargetSymbolArray target_symbols)
{
    logReceivedProcedure(__func__);
    QuestInfoBase* info = QuestInfoBase::create();
    info->uid = uid;
    info->id = id;
    info->begin_sign = begin_sign;
    info->complete_sign = complete_sign;
    info->fail_sign = fail_sign;
    info->markers = markers;
    info->target_symbols = target_symbols;
    info->setTypeCode(kQuestInfoBaseTypeCode);
    quests().recvQuestInfoBase(info);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_INIT(::GmClProto::t_QuestUID uid, int warp_image)
{
    logReceivedProcedure(__func__);
    QuestInfoStateInit* info = QuestInfoStateInit::create();
    info->uid = uid;
    info->warp_image = warp_image;
    passState(info, kQuestStateInitTypeCode, kStateInit);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_BEGIN_EVENT(::GmClProto::t_QuestUID uid,
                                                         unsigned int remain_time, ::tavol::string scene_id)
{
    logReceivedProcedure(__func__);
    QuestInfoStateBeginEvent* info = QuestInfoStateBeginEvent::create();
    info->uid = uid;
    info->remain_time = remain_time;
    info->scene_id = toStdString(scene_id);
    passState(info, kQuestStateBeginEventTypeCode, kStateBeginEvent);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_PROGRESS_START(::GmClProto::t_QuestUID uid,
                                                            unsigned int start_time, unsigned int end_time,
                                                            ::tavol::string title, int image_id,
                                                            ::GmClProto::t_QuestStringArray purpose,
                                                            ::GmClProto::t_QuestStringArray progress,
                                                            int using_enchant_bit, int using_free_enchant_bit)
{
    logReceivedProcedure(__func__);
    QuestInfoStateProgressStart* info = QuestInfoStateProgressStart::create();
    info->uid = uid;
    info->start_time = start_time;
    info->end_time = end_time;
    info->title = toStdString(title);
    info->image_id = image_id;
    info->purpose = purpose;
    info->progress = progress;
    info->using_enchant_bit = using_enchant_bit;
    info->using_free_enchant_bit = using_free_enchant_bit;
    passState(info, kQuestStateProgressStartTypeCode, kStateProgressStart);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_PROGRESS_UPDATE(::GmClProto::t_QuestUID uid,
                                                             unsigned int remain_time,
                                                             ::GmClProto::t_QuestStringArray progress,
                                                             int using_enchant_bit,
                                                             int using_free_enchant_bit)
{
    logReceivedProcedure(__func__);
    QuestInfoStateProgressUpdate* info = QuestInfoStateProgressUpdate::create();
    info->uid = uid;
    info->remain_time = remain_time;
    info->progress = progress;
    info->using_enchant_bit = using_enchant_bit;
    info->using_free_enchant_bit = using_free_enchant_bit;
    info->setTypeCode(kQuestStateProgressUpdateTypeCode);
    quests().recvQuestStateProgressUpdate(info);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_END_EVENT(::GmClProto::t_QuestUID uid, unsigned int remain_time,
                                                       ::tavol::string scene_id)
{
    logReceivedProcedure(__func__);
    QuestInfoStateEndEvent* info = QuestInfoStateEndEvent::create();
    info->uid = uid;
    info->remain_time = remain_time;
    info->scene_id = toStdString(scene_id);
    passState(info, kQuestStateEndEventTypeCode, kStateEndEvent);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_INTERMISSION(::GmClProto::t_QuestUID uid,
                                                          unsigned int remain_time, int reason,
                                                          ::GmClProto::t_QuestStringArray progress,
                                                          unsigned int count)
{
    logReceivedProcedure(__func__);
    QuestInfoStateIntermission* info = QuestInfoStateIntermission::create();
    info->uid = uid;
    info->remain_time = remain_time;
    info->reason = reason;
    info->progress = progress;
    info->count = count;
    passState(info, kQuestStateIntermissionTypeCode, kStateIntermission);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_RESULT(::GmClProto::t_QuestUID uid, unsigned int remain_time,
                                                    int reason, unsigned int clear_num,
                                                    ::GmClProto::t_QuestReward reward, ::tavol::string info)
{
    logReceivedProcedure(__func__);
    QuestInfoStateResult* result = QuestInfoStateResult::create();
    result->uid = uid;
    result->remain_time = remain_time;
    result->reason = reason;
    result->clear_num = clear_num;
    result->reward = reward;
    result->info = toStdString(info);
    passState(result, kQuestStateResultTypeCode, kStateResult);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_RESULT_TROPHY(::GmClProto::t_QuestUID uid,
                                                           unsigned int remain_time,
                                                           ::GmClProto::t_QuestTrophyOpenDataArray items)
{
    logReceivedProcedure(__func__);
    QuestInfoStateResultTrophy* info = QuestInfoStateResultTrophy::create();
    info->uid = uid;
    info->remain_time = remain_time;
    info->items = items;
    passState(info, kQuestStateResultTrophyTypeCode, kStateResultTrophy);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_RETURN(::GmClProto::t_QuestUID uid)
{
    logReceivedProcedure(__func__);
    QuestInfoStateReturn* info = QuestInfoStateReturn::create();
    info->uid = uid;
    passState(info, kQuestStateReturnTypeCode, kStateReturn);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_END(::GmClProto::t_QuestUID uid)
{
    logReceivedProcedure(__func__);
    QuestInfoStateEnd* info = QuestInfoStateEnd::create();
    info->uid = uid;
    passState(info, kQuestStateEndTypeCode, kStateEnd);
}

void NetworkSession::S_GMCL_QUEST_INFO_STATE_STAMP_REWARD(::GmClProto::t_QuestUID uid,
                                                          unsigned int remain_time, unsigned int clear_num,
                                                          ::GmClProto::t_QuestReward reward)
{
    logReceivedProcedure(__func__);
    QuestInfoStateStampReward* info = QuestInfoStateStampReward::create();
    info->uid = uid;
    info->remain_time = remain_time;
    info->clear_num = clear_num;
    info->reward = reward;
    quests().recvState(info, kStateStampReward);
}

void NetworkSession::S_GMCL_QUEST_TROPHY_INFO(::GmClProto::t_QuestUID uid,
                                              ::GmClProto::t_QuestTrophyBaseItemArray data)
{
    logReceivedProcedure(__func__);
    QuestTrophyInfo* info = QuestTrophyInfo::create();
    info->uid = uid;
    info->data = data;
    info->setTypeCode(kQuestTrophyInfoTypeCode);
    quests().recvQuestTrophyInfo(info);
}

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
    QuestAcceptResponse* response = QuestAcceptResponse::create();
    response->request_kind = request_kind;
    response->issued_uid = issued_uid;
    response->result_bit = result_bit;
    response->result_message = result_message;
    response->setTypeCode(kQuestAcceptResponseTypeCode);
    quests().recvQuestAccept_Response(response);
}

void NetworkSession::C_GMCL_QUEST_ACCEPT_CONDITION_CHECK_Response(
    ::GmClProto::t_QuestIssueUID uid, int result, ::GmClProto::t_QuestStringArray result_message)
{
    logReceivedProcedure(__func__);
    QuestAcceptConditionCheckResponse* response = QuestAcceptConditionCheckResponse::create();
    response->uid = uid;
    response->result = result;
    response->result_message.assign(result_message.get().begin(), result_message.get().end());
    quests().recvQuestAcceptConditionCheck_Response(response);
}

void NetworkSession::C_GMCL_QUEST_RETIRE_REQ_Response(::GmClProto::t_QuestUID uid, int result)
{
    logReceivedProcedure(__func__);
    QuestRetireResponse* response = createResult<QuestRetireResponse>(result, kQuestRetireResponseTypeCode);
    response->uid = uid;
    quests().recvQuestRetire_Response(response);
}

void NetworkSession::C_GMCL_QUEST_ENCHANT_ADD_REQ_Response(int)
{
    logReceivedProcedure(__func__);
}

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
    const std::vector<int> boards(board_num_array.get().begin(), board_num_array.get().end());
    FeaturePorts::get<HudPort>().openQuestChapterList(
        QuestChapter::OpenInfo::create(boards, show_recommend_quest));
}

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
    NetworkManager::event[jqv::S_GMCL_FEED_BEGIN].dispatch(nullptr);
}

} // namespace jqv
