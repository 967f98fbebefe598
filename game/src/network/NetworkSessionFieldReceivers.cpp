#include "network/NetworkSession.h"

#include "network/NetworkManager.h"
#include "network/ReceivedEnumName.h"
#include "network/ReceivedMessageSupport.h"
#include "network/ReceivedTypeCodes.h"
#include "network/field/AreaEnter.h"
#include "network/field/CharShape.h"
#include "network/field/CharacterDisapper.h"
#include "network/field/GpsSearchLocationBonus_Response.h"
#include "network/field/GpsSubmitCharLocation_Response.h"
#include "network/field/MercenaryActivityInfo.h"
#include "network/field/MoveReq.h"
#include "network/field/NpcAppear.h"
#include "network/field/PlayerAppear.h"
#include "network/field/PlayerFieldNameUpdate.h"
#include "network/field/PosModify.h"
#include "network/field/QuestFieldInfo.h"
#include "network/field/WarpEffectAppear.h"
#include "network/field/WarpFinish.h"
#include "network/field/WarpRequest.h"
#include "network/field/WindowClose.h"
#include "network/field/WindowOpen.h"
#include "network/port/CommunityPort.h"
#include "network/port/FieldPort.h"
#include "network/port/HudPort.h"
#include "network/port/OwnPort.h"
#include "network/port/QuestPort.h"
#include "network/port/ServerCommandPort.h"
#include "system/logging/Log.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"

#include <cstdint>
#include <string>

namespace jqv {

using received::dispatch;
using received::isLoginCharacter;
using received::toStdString;

namespace {

constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;

engine::Vec2 toVector(const GmClProto::t_MapPos& position)
{
    return engine::Vec2(position.x, position.y);
}

void fillAppear(Appear& appear, const GmClProto::ObjectUID& objectuid, const GmClProto::t_AreaUID& areaUID,
                const GmClProto::t_MapPos& mapPos, int iAngle, const GmClProto::e_AppearReason& reason)
{
    appear.objectuid = objectuid;
    appear.areaUID = areaUID;
    appear.mapPos = mapPos;
    appear.iAngle = iAngle;
    appear.reason = reason;
}

} // namespace

void NetworkSession::S_GMCL_PLAYER_APPEAR(unsigned int uIndex, ::GmClProto::ObjectUID objectuid,
                                          ::tavol::string strName,
                                          ::GmClProto::t_PlayerFieldNameInfo tFieldNameInfo,
                                          ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID,
                                          float fRunVelocity, ::GmClProto::t_ModelVolume,
                                          ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos,
                                          int iAngle, ::GmClProto::e_AppearReason reason)
{
    logReceivedProcedure(__func__);
    PlayerAppear* message = PlayerAppear::create();
    message->uIndex = uIndex;
    fillAppear(*message, objectuid, areaUID, mapPos, iAngle, reason);
    message->strName = toStdString(strName);
    message->strNamePrefix = strNamePrefix;
    message->iPrefixIconID = iPrefixIconID;
    message->fRunVelocity = fRunVelocity;
    message->tFieldNameInfo = tFieldNameInfo;
    message->setTypeCode(kPlayerAppearTypeCode);
    dispatch(jqv::S_GMCL_PLAYER_APPEAR, message);
}

void NetworkSession::S_GMCL_NPC_APPEAR(::GmClProto::ObjectUID objectuid, ::tavol::string strName,
                                       ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID,
                                       ::GmClProto::t_ModelVolume, ::GmClProto::t_AreaUID areaUID,
                                       ::GmClProto::t_MapPos mapPos, int iAngle, ::GmClProto::t_IconInfoArray,
                                       ::GmClProto::e_AppearReason reason,
                                       ::GmClProto::t_NpcCanTalkRange canTalkRange, int, int)
{
    logReceivedProcedure(__func__);
    NpcAppear* message = NpcAppear::create();
    fillAppear(*message, objectuid, areaUID, mapPos, iAngle, reason);
    message->strName = toStdString(strName);
    message->strNamePrefix = strNamePrefix;
    message->iPrefixIconID = iPrefixIconID;
    message->canTalkRange = canTalkRange;
    message->setTypeCode(kNpcAppearTypeCode);
    dispatch(jqv::S_GMCL_NPC_APPEAR, message);
}

void NetworkSession::S_GMCL_WARP_EFFECT_APPEAR(::GmClProto::ObjectUID objectuid, ::GmClProto::t_ModelVolume,
                                               ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos,
                                               int iAngle, ::tavol::string strToAreaName,
                                               ::GmClProto::e_AppearReason reason)
{
    logReceivedProcedure(__func__);
    WarpEffectAppear* message = WarpEffectAppear::create();
    fillAppear(*message, objectuid, areaUID, mapPos, iAngle, reason);
    message->strName = toStdString(strToAreaName);
    message->setTypeCode(kWarpEffectAppearTypeCode);
    dispatch(jqv::S_GMCL_WARP_EFFECT_APPEAR, message);
}

void NetworkSession::S_GMCL_PLAYER_FIELD_NAME_UPDATE(::GmClProto::t_CUID cuid,
                                                     ::GmClProto::t_PlayerFieldNameInfo tFieldNameInfo)
{
    logReceivedProcedure(__func__);
    PlayerFieldNameUpdate* message = PlayerFieldNameUpdate::create();
    message->cuid = cuid;
    message->tFieldNameInfo = tFieldNameInfo;
    message->setTypeCode(kPlayerFieldNameUpdateTypeCode);
    dispatch(jqv::S_GMCL_PLAYER_FIELD_NAME_UPDATE, message);
}

void NetworkSession::S_GMCL_OBJECT_DISAPPEAR(::GmClProto::ObjectUID objectuid, ::GmClProto::t_AreaUID,
                                             ::GmClProto::e_DisappearReason)
{
    logReceivedProcedure(__func__);
    CharacterDisapper* message = CharacterDisapper::create();
    message->objectuid = objectuid;
    message->setTypeCode(kCharacterDisapperTypeCode);
    dispatch(jqv::S_GMCL_OBJECT_DISAPPEAR, message);
}

void NetworkSession::S_GMCL_CHAR_SHAPE(::GmClProto::t_CUID cuid, ::GmClProto::t_ModelVolume,
                                       ::GmClProto::t_CharShape shape)
{
    logReceivedProcedure(__func__);
    CharShape* message = CharShape::create();
    message->cuid = cuid;
    message->shape = shape;
    message->setTypeCode(kCharShapeTypeCode);
    dispatch(jqv::S_GMCL_CHAR_SHAPE, message);
}

void NetworkSession::S_GMCL_CHAR_MOVE_REQ(::GmClProto::ObjectUID objectuid, float velocity,
                                          ::GmClProto::t_AreaUID, ::GmClProto::t_MapPos start,
                                          ::GmClProto::t_MapPos end, int direction)
{
    logReceivedProcedure(__func__);
    MoveReq* message = MoveReq::create();
    message->objectuid = objectuid;
    message->velocity = velocity;
    message->start = toVector(start);
    message->end = toVector(end);
    message->direction = direction;
    message->setTypeCode(kMoveReqTypeCode);
    dispatch(jqv::S_GMCL_CHAR_MOVE_REQ, message);
}

void NetworkSession::S_GMCL_CHAR_POS_MODIFY(::GmClProto::ObjectUID objectuid, ::GmClProto::t_GridCoord tPos,
                                            int)
{
    logReceivedProcedure(__func__);
    PosModify* message = PosModify::create();
    message->objectuid = objectuid;
    message->tPos = engine::Vec2(static_cast<float>(tPos.x), static_cast<float>(tPos.y));
    message->setTypeCode(kPosModifyTypeCode);
    dispatch(jqv::S_GMCL_CHAR_POS_MODIFY, message);
}

void NetworkSession::S_GMCL_OBJECT_PARAM(::GmClProto::t_CUID cuid, ::GmClProto::t_ObjectParamOne param)
{
    logReceivedProcedure(__func__);
    if (isLoginCharacter(cuid)) {
        FeaturePorts::get<OwnPort>().setPlayerParam(param);
    }
}

void NetworkSession::S_GMCL_WARP(::GmClProto::t_WarpUID wuid, ::tavol::string strIPAddr, int iPort,
                                 ::GmClProto::t_WarpAreaInfo, ::GmClProto::t_WarpAreaInfo toArea,
                                 ::GmClProto::e_WarpReason reason, ::tavol::string animation_id)
{
    logReceivedProcedure(__func__);
    const std::string host = toStdString(strIPAddr);
    log::push(log::Network, log::Information, "S_GMCL_WARP strIPAddr:%s iPort:%d", host.c_str(), iPort);
    WarpRequest* message = WarpRequest::create();
    message->wuid = wuid;
    message->strIPAddr = host;
    message->iPort = iPort;
    message->reason = reason;
    message->iAreaID = toArea.iAreaID;
    message->AreaUID = toArea.AreaUID;
    message->animation_id = toStdString(animation_id);
    message->setTypeCode(kWarpRequestTypeCode);
    if (!isSameAddress(host, iPort)) {
        if (iPort < kLowestPort || iPort > kHighestPort) {
            log::push(log::Network, log::Error, "S_GMCL_WARP ignored: port %d is out of range", iPort);
            return;
        }
        log::push(log::Network, log::Information, "SwitchConnection");
        NetworkManager::getInstance()->switchConnection(host, iPort, wuid.high, wuid.low);
        message->switched = true;
    }
    dispatch(jqv::S_GMCL_WARP, message);
}

void NetworkSession::S_GMCL_AREA_ENTER(::GmClProto::t_WarpUID wuid, int iChNumber, int iFieldID, int iAreaID,
                                       int, int, ::tavol::string strFieldName, ::tavol::string,
                                       ::tavol::string strMapFile, ::tavol::string, ::tavol::string,
                                       ::tavol::string strBGMName, ::GmClProto::t_arrBattleField,
                                       ::GmClProto::t_GmFloatRGB, ::GmClProto::t_GmIntRGB tOffsetValue,
                                       ::tavol::string)
{
    logReceivedProcedure(__func__);
    AreaEnter* message = AreaEnter::create();
    message->wuid = wuid;
    message->iFieldID = iFieldID;
    message->iAreaID = iAreaID;
    message->iChNumber = iChNumber;
    message->strFieldName = toStdString(strFieldName);
    message->strMapFile = toStdString(strMapFile);
    message->strBGMName = toStdString(strBGMName);
    message->tOffsetValue = tOffsetValue;
    message->setTypeCode(kAreaEnterTypeCode);
    dispatch(jqv::S_GMCL_AREA_ENTER, message);
}

void NetworkSession::S_GMCL_WARP_FINISH()
{
    logReceivedProcedure(__func__);
    WarpFinish* message = WarpFinish::create();
    message->setTypeCode(kWarpFinishTypeCode);
    dispatch(jqv::S_GMCL_WARP_FINISH, message);
}

void NetworkSession::S_GMCL_WINDOW_OPEN(::GmClProto::t_ScriptUID suid, int wid, ::GmClProto::t_Ctrls arrCtrl)
{
    logReceivedProcedure(__func__);
    WindowOpen* message = WindowOpen::create();
    message->suid = suid;
    message->wid = wid;
    message->arrCtrl = arrCtrl;
    message->setTypeCode(kWindowOpenTypeCode);
    dispatch(jqv::S_GMCL_WINDOW_OPEN, message);
}

void NetworkSession::S_GMCL_WINDOW_CLOSE(::GmClProto::t_ScriptUID suid)
{
    logReceivedProcedure(__func__);
    WindowClose* message = WindowClose::create();
    message->suid = suid;
    message->setTypeCode(kWindowCloseTypeCode);
    dispatch(jqv::S_GMCL_WINDOW_CLOSE, message);
}

void NetworkSession::S_GMCL_EXEC_SKIT_EVENT(::GmClProto::t_ScriptUID, ::tavol::string strFilename)
{
    logReceivedProcedure(__func__);
    const std::string fileName = toStdString(strFilename);
    if (!isResourceScriptName(fileName)) {
        log::push(log::Skit, log::Error,
                  "S_GMCL_EXEC_SKIT_EVENT ignored: the file name is not a resource path");
        return;
    }
    FeaturePorts::get<HudPort>().addSkitEventSceneTask(fileName);
}

void NetworkSession::S_GMCL_MERCENARY_ACTIVITY_INFO(
    ::GmClProto::t_GmClMercenaryActivityInfo tMercenaryActivityInfo, bool isEmpty)
{
    logReceivedProcedure(__func__);
    MercenaryActivityInfo* message = MercenaryActivityInfo::create();
    message->tMercenaryActivityInfo = tMercenaryActivityInfo;
    message->isEmpty = isEmpty;
    dispatch(jqv::S_GMCL_MERCENARY_ACTIVITY_INFO, message);
}

void NetworkSession::S_GMCL_WEATHER(unsigned int area_id, unsigned int weather_id)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FieldPort>().receiveUpdateWeather(area_id, weather_id);
}

void NetworkSession::S_GMCL_WEATHER_COUNT(unsigned int count)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FieldPort>().receiveWeatherCount(count);
}

void NetworkSession::C_GMCL_WEATHER_DETAIL_Response(unsigned int request_id,
                                                    ::GmClProto::weather_result result,
                                                    ::GmClProto::weather_table_t weather)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FieldPort>().receiveWeatherDetail(request_id, result, weather);
}

void NetworkSession::C_GMCL_SET_NAME_PREFIX_Response(unsigned int request_id, ::GmClProto::chat_result result)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FieldPort>().receiveSetNamePrefixResponse(request_id, result);
    if (result.value != GmClProto::chat_result::OK) {
        log::push(log::Chat, log::Error, "set name prefix error. result : %s",
                  receivedEnumName(result).c_str());
    }
}

void NetworkSession::C_GMCL_FIELD_INFO_REQ_Response(int fieldID, int minLevel, int maxLevel,
                                                    unsigned int comfortCount, ::tavol::string caption,
                                                    ::GmClProto::MapChannelInfoArray channelInfoArray)
{
    logReceivedProcedure(__func__);
    QuestFieldInfo* info = QuestFieldInfo::create();
    info->fieldID = fieldID;
    info->minLevel = minLevel;
    info->maxLevel = maxLevel;
    info->comfortCount = comfortCount;
    info->caption = toStdString(caption);
    info->channelInfoArray = channelInfoArray;
    info->setTypeCode(kQuestFieldInfoTypeCode);
    FeaturePorts::get<QuestPort>().recvQuestFieldInfo_Response(info);
}

void NetworkSession::C_GMCL_SUBMIT_CHAR_LOCATION_Response(::GmClProto::e_GmClLocationResults result)
{
    logReceivedProcedure(__func__);
    GpsSubmitCharLocation_Response* message = GpsSubmitCharLocation_Response::create();
    message->result = result;
    message->setTypeCode(kGpsSubmitCharLocationTypeCode);
    FeaturePorts::get<CommunityPort>().receiveSubmitCharLocation(message);
}

void NetworkSession::C_GMCL_SEARCH_LOCATION_BONUS_Response(int request_id,
                                                           ::GmClProto::e_GmClLocationBonusResults result,
                                                           ::GmClProto::t_CUIDList characters,
                                                           ::GmClProto::t_LocationBonus bonuses)
{
    logReceivedProcedure(__func__);
    GpsSearchLocationBonus_Response* message = GpsSearchLocationBonus_Response::create();
    message->request_id = request_id;
    message->result = result;
    message->characters.assign(characters.get().begin(), characters.get().end());
    message->kind = bonuses.kind.value;
    message->rates.assign(bonuses.rates.get().begin(), bonuses.rates.get().end());
    message->setTypeCode(kGpsSearchLocationBonusTypeCode);
    FeaturePorts::get<CommunityPort>().receiveSearchLocationBonus(message);
}

void NetworkSession::C_GMCL_ACCOUNT_ZONEIN_REQ_Response(int)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_FIELD_SELECT_REQ(::GmClProto::t_MapArray)
{
}
void NetworkSession::S_GMCL_SHOW_WORLD_MAP(::GmClProto::MapSymbolInfoArray, int)
{
}
void NetworkSession::S_GMCL_FIELD_OPEN_EFFECT_FLG(bool)
{
}
void NetworkSession::S_GMCL_CHANNEL_ENTER_FAILED(int, ::GmClProto::t_FieldUID)
{
}
void NetworkSession::S_GMCL_CHAR_FIELD_HEAL(::GmClProto::t_CUID, unsigned int, unsigned int, int)
{
}
void NetworkSession::S_GMCL_CHAR_FIELD_EFFECT(::GmClProto::ObjectUIDList, ::tavol::string)
{
}
void NetworkSession::S_GMCL_MINIMAP_LOAD(int, ::GmClProto::t_GmMinimapArray)
{
}
void NetworkSession::S_GMCL_DEBUG_PLAYER_POS(::GmClProto::t_GridCoord, ::GmClProto::t_AreaUID,
                                             ::GmClProto::t_MapPos, int)
{
}
void NetworkSession::C_GMCL_CHANGE_OBJECT_STATE_REQ_Response(unsigned int)
{
}
void NetworkSession::C_GMCL_CHAR_TALK_REQ_Response(int)
{
}
void NetworkSession::C_GMCL_WORLD_MAP_REQ_Response(int)
{
}
void NetworkSession::C_GMCL_ZONEIN_REQ_Response(::GmClProto::t_WarpUID, int)
{
}
void NetworkSession::C_GMCL_OBJECT_PARAM_REQ_Response(::GmClProto::t_CUID, ::GmClProto::t_ObjectParamOne)
{
}

} // namespace jqv
