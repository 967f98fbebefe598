/*
 * Takes the server's field messages, already split into typed arguments, and hands them on to the
 * game. Most handlers log their name, copy the arguments into a freshly created message object,
 * set its type code and dispatch it under the matching event type. Others skip the event and call
 * a feature port directly, and the empty ones near the end drop the call. The warp handlers carry
 * more: S_GMCL_WARP may switch the connection, and it, S_GMCL_AREA_ENTER and S_GMCL_WARP_FINISH
 * each report to the manager's warpWay before they dispatch, so that its record is ahead of
 * whatever reacts to the event.
 */
#include "network/NetworkSession.h"

#include "base/logging/Log.h"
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

// Inclusive bounds for a port that S_GMCL_WARP is about to connect to. The port arrives as a
// signed int, so 0, -1 and 65536 can all be expressed and have to be turned away, while 1 and
// 65535 pass.
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;

// Carries x and y over unscaled, so a vector built here is still in the units of the server's map
// position.
engine::Vec2 toVector(const GmClProto::t_MapPos& position)
{
    return engine::Vec2(position.x, position.y);
}

// Fills the part that players, NPCs and warp effects share, through a reference to their common
// base Appear. A field added to Appear has to be set here to reach all three. The name, the type
// code and the dispatch stay with the caller.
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

// Besides the shared Appear part, a player brings an index, a run velocity and the field name
// info, which S_GMCL_PLAYER_FIELD_NAME_UPDATE can later replace. The model volume has no parameter
// name because it is not passed on.
void NetworkSession::S_GMCL_PLAYER_APPEAR(unsigned int uIndex, ::GmClProto::ObjectUID objectuid,
                                          ::tavol::string strName,
                                          ::GmClProto::t_PlayerFieldNameInfo tFieldNameInfo,
                                          ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID,
                                          float fRunVelocity, ::GmClProto::t_ModelVolume,
                                          ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos,
                                          int iAngle, ::GmClProto::e_AppearReason reason)
{
    // __func__ holds the bare method name without its class, here S_GMCL_PLAYER_APPEAR, so
    // renaming a handler also changes what it logs.
    logReceivedProcedure(__func__);
    PlayerAppear* pMessage = PlayerAppear::create();
    pMessage->uIndex = uIndex;
    fillAppear(*pMessage, objectuid, areaUID, mapPos, iAngle, reason);
    pMessage->strName = toStdString(strName);
    pMessage->strNamePrefix = strNamePrefix;
    pMessage->iPrefixIconID = iPrefixIconID;
    pMessage->fRunVelocity = fRunVelocity;
    pMessage->tFieldNameInfo = tFieldNameInfo;
    pMessage->setTypeCode(kPlayerAppearTypeCode);
    // The jqv:: prefix is needed: inside this member function the bare name would find the method
    // itself, which hides the event type of the same name. The other dispatch calls in these field
    // handlers need it for the same reason.
    dispatch(jqv::S_GMCL_PLAYER_APPEAR, pMessage);
}

// Of the arguments, the model volume, the icon list and the last two integers are dropped. The
// talk range is what an NPC message carries beyond the shared part and the name fields.
void NetworkSession::S_GMCL_NPC_APPEAR(::GmClProto::ObjectUID objectuid, ::tavol::string strName,
                                       ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID,
                                       ::GmClProto::t_ModelVolume, ::GmClProto::t_AreaUID areaUID,
                                       ::GmClProto::t_MapPos mapPos, int iAngle, ::GmClProto::t_IconInfoArray,
                                       ::GmClProto::e_AppearReason reason,
                                       ::GmClProto::t_NpcCanTalkRange canTalkRange, int, int)
{
    logReceivedProcedure(__func__);
    NpcAppear* pMessage = NpcAppear::create();
    fillAppear(*pMessage, objectuid, areaUID, mapPos, iAngle, reason);
    pMessage->strName = toStdString(strName);
    pMessage->strNamePrefix = strNamePrefix;
    pMessage->iPrefixIconID = iPrefixIconID;
    pMessage->canTalkRange = canTalkRange;
    pMessage->setTypeCode(kNpcAppearTypeCode);
    dispatch(jqv::S_GMCL_NPC_APPEAR, pMessage);
}

// A warp effect has no name of its own in this call. The name of the area it leads to is stored in
// strName instead, so a reader of that field gets the destination, not the area the effect stands
// in.
void NetworkSession::S_GMCL_WARP_EFFECT_APPEAR(::GmClProto::ObjectUID objectuid, ::GmClProto::t_ModelVolume,
                                               ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos,
                                               int iAngle, ::tavol::string strToAreaName,
                                               ::GmClProto::e_AppearReason reason)
{
    logReceivedProcedure(__func__);
    WarpEffectAppear* pMessage = WarpEffectAppear::create();
    fillAppear(*pMessage, objectuid, areaUID, mapPos, iAngle, reason);
    pMessage->strName = toStdString(strToAreaName);
    pMessage->setTypeCode(kWarpEffectAppearTypeCode);
    dispatch(jqv::S_GMCL_WARP_EFFECT_APPEAR, pMessage);
}

// Addressed by the character's cuid, whereas S_GMCL_PLAYER_APPEAR identifies its object by
// objectuid. A listener that keeps players by objectuid needs a way from one to the other.
void NetworkSession::S_GMCL_PLAYER_FIELD_NAME_UPDATE(::GmClProto::t_CUID cuid,
                                                     ::GmClProto::t_PlayerFieldNameInfo tFieldNameInfo)
{
    logReceivedProcedure(__func__);
    PlayerFieldNameUpdate* pMessage = PlayerFieldNameUpdate::create();
    pMessage->cuid = cuid;
    pMessage->tFieldNameInfo = tFieldNameInfo;
    pMessage->setTypeCode(kPlayerFieldNameUpdateTypeCode);
    dispatch(jqv::S_GMCL_PLAYER_FIELD_NAME_UPDATE, pMessage);
}

// Only the object's id goes on. The area and the reason are dropped, so listeners cannot treat one
// kind of disappearance differently from another.
void NetworkSession::S_GMCL_OBJECT_DISAPPEAR(::GmClProto::ObjectUID objectuid, ::GmClProto::t_AreaUID,
                                             ::GmClProto::e_DisappearReason)
{
    logReceivedProcedure(__func__);
    CharacterDisapper* pMessage = CharacterDisapper::create();
    pMessage->objectuid = objectuid;
    pMessage->setTypeCode(kCharacterDisapperTypeCode);
    dispatch(jqv::S_GMCL_OBJECT_DISAPPEAR, pMessage);
}

void NetworkSession::S_GMCL_CHAR_SHAPE(::GmClProto::t_CUID cuid, ::GmClProto::t_ModelVolume,
                                       ::GmClProto::t_CharShape shape)
{
    logReceivedProcedure(__func__);
    CharShape* pMessage = CharShape::create();
    pMessage->cuid = cuid;
    pMessage->shape = shape;
    pMessage->setTypeCode(kCharShapeTypeCode);
    dispatch(jqv::S_GMCL_CHAR_SHAPE, pMessage);
}

// Start and end are both sent, so a listener gets the whole stretch and not just a target. The
// area is dropped, which leaves the listener to know where the object is.
void NetworkSession::S_GMCL_CHAR_MOVE_REQ(::GmClProto::ObjectUID objectuid, float velocity,
                                          ::GmClProto::t_AreaUID, ::GmClProto::t_MapPos start,
                                          ::GmClProto::t_MapPos end, int direction)
{
    logReceivedProcedure(__func__);
    MoveReq* pMessage = MoveReq::create();
    pMessage->objectuid = objectuid;
    pMessage->velocity = velocity;
    pMessage->start = toVector(start);
    pMessage->end = toVector(end);
    pMessage->direction = direction;
    pMessage->setTypeCode(kMoveReqTypeCode);
    dispatch(jqv::S_GMCL_CHAR_MOVE_REQ, pMessage);
}

void NetworkSession::S_GMCL_CHAR_POS_MODIFY(::GmClProto::ObjectUID objectuid, ::GmClProto::t_GridCoord tPos,
                                            int)
{
    logReceivedProcedure(__func__);
    PosModify* pMessage = PosModify::create();
    pMessage->objectuid = objectuid;
    // The casts change the type but not the scale: grid cell 12, 7 becomes the vector 12.0, 7.0.
    // The result is therefore in grid units, unlike the map positions that toVector converts, and
    // the two must not be mixed.
    pMessage->tPos = engine::Vec2(static_cast<float>(tPos.x), static_cast<float>(tPos.y));
    pMessage->setTypeCode(kPosModifyTypeCode);
    dispatch(jqv::S_GMCL_CHAR_POS_MODIFY, pMessage);
}

// Parameters of the player's own character go straight to OwnPort without a message object. For
// another cuid the call ends after the log line and nothing is stored.
void NetworkSession::S_GMCL_OBJECT_PARAM(::GmClProto::t_CUID cuid, ::GmClProto::t_ObjectParamOne param)
{
    logReceivedProcedure(__func__);
    if (isLoginCharacter(cuid)) {
        FeaturePorts::get<OwnPort>().setPlayerParam(param);
    }
}

// Works in a fixed order: turn away warps that a dead session may no longer follow, build the
// message, switch the connection if the target address differs, register the warp, then dispatch.
// Say an inactive session was open at host A, port 7000. A warp to A:7000 stops at the first
// check; a warp to A:7001 gets past it and goes on only if the manager still owns this session.
void NetworkSession::S_GMCL_WARP(::GmClProto::t_WarpUID wuid, ::tavol::string strIPAddr, int iPort,
                                 ::GmClProto::t_WarpAreaInfo, ::GmClProto::t_WarpAreaInfo toArea,
                                 ::GmClProto::e_WarpReason reason, ::tavol::string animation_id)
{
    logReceivedProcedure(__func__);
    // Converted once, so that the log, the address comparisons, the switch and the message all
    // work on the same text.
    const std::string host = toStdString(strIPAddr);
    log::push(log::Network, log::Information, "S_GMCL_WARP strIPAddr:%s iPort:%d", host.c_str(), iPort);
    // Read after its connection was lost, a warp back to the same server is part of the loss: there is
    // no connection left to warp on. A warp to another server still switches, since the old server may
    // close right behind it, but only while the session is still the manager's: once its loss has been
    // told, or the client has closed it itself, a zone-in would open beside the relogin or the title.
    if (!isActive() && wasOpenAt(host, iPort)) {
        log::push(log::Network, log::Warning, "S_GMCL_WARP ignored: its connection is gone");
        return;
    }
    // Ownership is asked only of an inactive session; an active one passes both checks.
    // m_pContract is what the manager recognises the session by.
    if (!isActive() && !NetworkManager::getInstance()->ownsSession(m_pContract)) {
        log::push(log::Network, log::Warning, "S_GMCL_WARP ignored: its session was given up");
        return;
    }
    WarpRequest* pMessage = WarpRequest::create();
    pMessage->wuid = wuid;
    pMessage->strIPAddr = host;
    pMessage->iPort = iPort;
    pMessage->reason = reason;
    pMessage->iAreaID = toArea.iAreaID;
    pMessage->AreaUID = toArea.AreaUID;
    pMessage->animation_id = toStdString(animation_id);
    pMessage->setTypeCode(kWarpRequestTypeCode);
    // A warp within the current server skips this whole block: the port is not range-checked, no
    // connection is opened and switched is not set here.
    if (!isSameAddress(host, iPort)) {
        if (iPort < kLowestPort || iPort > kHighestPort) {
            log::push(log::Network, log::Error, "S_GMCL_WARP ignored: port %d is out of range", iPort);
            // Leaves before warpRequested and the dispatch, so neither the warp record nor any
            // listener learns of a warp with an unusable port.
            return;
        }
        log::push(log::Network, log::Information, "SwitchConnection");
        // A refused switch leaves the warp to its deadline, which ends it as a lost connection.
        if (!NetworkManager::getInstance()->switchConnection(host, iPort, wuid.high, wuid.low)) {
            log::push(log::Network, log::Warning, "S_GMCL_WARP: the connection to %s:%d was refused",
                      host.c_str(), iPort);
        }
        // Set after a refused switch too. It tells listeners that the warp leads to another
        // address, not that the new connection stands.
        pMessage->switched = true;
    }
    // Must stay ahead of the dispatch, so the warp is already registered under its id when
    // something reacts to the event.
    NetworkManager::getInstance()->warpWay().warpRequested(wuid);
    dispatch(jqv::S_GMCL_WARP, pMessage);
}

// Second step of a warp. It carries a warp id like S_GMCL_WARP does, which lets warpWay relate the
// two. Of the many arguments only the ids, the channel number, the field name, the map file, the
// music name and the offset value are passed on.
void NetworkSession::S_GMCL_AREA_ENTER(::GmClProto::t_WarpUID wuid, int iChNumber, int iFieldID, int iAreaID,
                                       int, int, ::tavol::string strFieldName, ::tavol::string,
                                       ::tavol::string strMapFile, ::tavol::string, ::tavol::string,
                                       ::tavol::string strBGMName, ::GmClProto::t_arrBattleField,
                                       ::GmClProto::t_GmFloatRGB, ::GmClProto::t_GmIntRGB tOffsetValue,
                                       ::tavol::string)
{
    logReceivedProcedure(__func__);
    AreaEnter* pMessage = AreaEnter::create();
    pMessage->wuid = wuid;
    pMessage->iFieldID = iFieldID;
    pMessage->iAreaID = iAreaID;
    pMessage->iChNumber = iChNumber;
    pMessage->strFieldName = toStdString(strFieldName);
    pMessage->strMapFile = toStdString(strMapFile);
    pMessage->strBGMName = toStdString(strBGMName);
    pMessage->tOffsetValue = tOffsetValue;
    pMessage->setTypeCode(kAreaEnterTypeCode);
    NetworkManager::getInstance()->warpWay().warpAreaEntered(wuid);
    dispatch(jqv::S_GMCL_AREA_ENTER, pMessage);
}

// Last step of a warp. The call has no arguments, so warpFinished gets no id, unlike the two steps
// before it, and the message carries nothing but its type code.
void NetworkSession::S_GMCL_WARP_FINISH()
{
    logReceivedProcedure(__func__);
    WarpFinish* pMessage = WarpFinish::create();
    pMessage->setTypeCode(kWarpFinishTypeCode);
    NetworkManager::getInstance()->warpWay().warpFinished();
    dispatch(jqv::S_GMCL_WARP_FINISH, pMessage);
}

void NetworkSession::S_GMCL_WINDOW_OPEN(::GmClProto::t_ScriptUID suid, int wid, ::GmClProto::t_Ctrls arrCtrl)
{
    logReceivedProcedure(__func__);
    WindowOpen* pMessage = WindowOpen::create();
    pMessage->suid = suid;
    pMessage->wid = wid;
    pMessage->arrCtrl = arrCtrl;
    pMessage->setTypeCode(kWindowOpenTypeCode);
    dispatch(jqv::S_GMCL_WINDOW_OPEN, pMessage);
}

// A close names only the script, not the wid that came with the open. Matching it to an open
// window therefore has to go through suid.
void NetworkSession::S_GMCL_WINDOW_CLOSE(::GmClProto::t_ScriptUID suid)
{
    logReceivedProcedure(__func__);
    WindowClose* pMessage = WindowClose::create();
    pMessage->suid = suid;
    pMessage->setTypeCode(kWindowCloseTypeCode);
    dispatch(jqv::S_GMCL_WINDOW_CLOSE, pMessage);
}

void NetworkSession::S_GMCL_EXEC_SKIT_EVENT(::GmClProto::t_ScriptUID, ::tavol::string strFilename)
{
    logReceivedProcedure(__func__);
    const std::string fileName = toStdString(strFilename);
    // The name comes from the server and would be used to load a script, so it has to pass as a
    // resource path before HudPort sees it. A name that fails is not written to the log either,
    // only the fact that it was ignored.
    if (!isResourceScriptName(fileName)) {
        log::push(log::Skit, log::Error,
                  "S_GMCL_EXEC_SKIT_EVENT ignored: the file name is not a resource path");
        return;
    }
    FeaturePorts::get<HudPort>().addSkitEventSceneTask(fileName);
}

// The info is copied whether or not isEmpty is set, and the flag travels with it. Listeners have
// to look at the flag before they read the info.
void NetworkSession::S_GMCL_MERCENARY_ACTIVITY_INFO(
    ::GmClProto::t_GmClMercenaryActivityInfo tMercenaryActivityInfo, bool isEmpty)
{
    logReceivedProcedure(__func__);
    MercenaryActivityInfo* pMessage = MercenaryActivityInfo::create();
    pMessage->tMercenaryActivityInfo = tMercenaryActivityInfo;
    pMessage->isEmpty = isEmpty;
    dispatch(jqv::S_GMCL_MERCENARY_ACTIVITY_INFO, pMessage);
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

// The answer to a request, so the request id goes along with the result and the table. The result
// is not examined here; a failed answer reaches FieldPort just as a good one does.
void NetworkSession::C_GMCL_WEATHER_DETAIL_Response(unsigned int request_id,
                                                    ::GmClProto::weather_result result,
                                                    ::GmClProto::weather_table_t weather)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FieldPort>().receiveWeatherDetail(request_id, result, weather);
}

// OwnPort hears of every result, good or bad, and hears of it before anything is logged. The log
// entry is an addition for failures, not a replacement for the call.
void NetworkSession::C_GMCL_SET_NAME_PREFIX_Response(unsigned int request_id, ::GmClProto::chat_result result)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<OwnPort>().receiveSetNamePrefixResponse(request_id, result);
    if (result.value != GmClProto::chat_result::OK) {
        // The string from receivedEnumName is a temporary that lives until the end of this
        // statement, so the pointer from c_str() stays valid throughout the push call.
        log::push(log::Chat, log::Error, "set name prefix error. result : %s",
                  receivedEnumName(result).c_str());
    }
}

// The filled object goes to QuestPort directly and no event is dispatched, so code that listens
// for events does not see this answer.
void NetworkSession::C_GMCL_FIELD_INFO_REQ_Response(int fieldID, int minLevel, int maxLevel,
                                                    unsigned int comfortCount, ::tavol::string caption,
                                                    ::GmClProto::MapChannelInfoArray channelInfoArray)
{
    logReceivedProcedure(__func__);
    QuestFieldInfo* pInfo = QuestFieldInfo::create();
    pInfo->fieldID = fieldID;
    pInfo->minLevel = minLevel;
    pInfo->maxLevel = maxLevel;
    pInfo->comfortCount = comfortCount;
    pInfo->caption = toStdString(caption);
    pInfo->channelInfoArray = channelInfoArray;
    pInfo->setTypeCode(kQuestFieldInfoTypeCode);
    FeaturePorts::get<QuestPort>().recvQuestFieldInfo_Response(pInfo);
}

void NetworkSession::C_GMCL_SUBMIT_CHAR_LOCATION_Response(::GmClProto::e_GmClLocationResults result)
{
    logReceivedProcedure(__func__);
    GpsSubmitCharLocation_Response* pMessage = GpsSubmitCharLocation_Response::create();
    pMessage->result = result;
    pMessage->setTypeCode(kGpsSubmitCharLocationTypeCode);
    FeaturePorts::get<CommunityPort>().receiveSubmitCharLocation(pMessage);
}

// Unpacks the protocol's wrappers: the character and rate lists become plain containers and the
// bonus kind its bare value. Empty lists give empty containers, and the result is passed on beside
// them unexamined.
void NetworkSession::C_GMCL_SEARCH_LOCATION_BONUS_Response(int request_id,
                                                           ::GmClProto::e_GmClLocationBonusResults result,
                                                           ::GmClProto::t_CUIDList characters,
                                                           ::GmClProto::t_LocationBonus bonuses)
{
    logReceivedProcedure(__func__);
    GpsSearchLocationBonus_Response* pMessage = GpsSearchLocationBonus_Response::create();
    pMessage->request_id = request_id;
    pMessage->result = result;
    // get() is called once for each end of the range, so both calls must refer to the same
    // container. If it returned a copy, the two iterators would belong to different lists. The
    // rates below depend on this too.
    pMessage->characters.assign(characters.get().begin(), characters.get().end());
    pMessage->kind = bonuses.kind.value;
    pMessage->rates.assign(bonuses.rates.get().begin(), bonuses.rates.get().end());
    pMessage->setTypeCode(kGpsSearchLocationBonusTypeCode);
    FeaturePorts::get<CommunityPort>().receiveSearchLocationBonus(pMessage);
}

void NetworkSession::C_GMCL_ACCOUNT_ZONEIN_REQ_Response(int)
{
    logReceivedProcedure(__func__);
}

// From here on the bodies are empty: these calls are accepted and dropped, without even the log
// line that the handlers above write.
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
// A warp's progress is not taken from this answer but from S_GMCL_AREA_ENTER and
// S_GMCL_WARP_FINISH.
void NetworkSession::C_GMCL_ZONEIN_REQ_Response(::GmClProto::t_WarpUID, int)
{
}
// Parameters that arrive this way do not reach OwnPort; S_GMCL_OBJECT_PARAM is the handler that
// stores them.
void NetworkSession::C_GMCL_OBJECT_PARAM_REQ_Response(::GmClProto::t_CUID, ::GmClProto::t_ObjectParamOne)
{
}

} // namespace jqv
