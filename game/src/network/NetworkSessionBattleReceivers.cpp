/*
 * Handles the procedures that lead into a battle and set it up. Field and entry procedures fill a
 * message object made by createWithTypeCode and dispatch it under the event type of their own
 * name. Others call OwnPort, ResourcePort or BattlePort at once, and those meant for the battle's
 * protocol side pass through forward to the BattleProtocolPort method of the same name. The rest
 * take the call without acting on it. Nothing is stored in the session on the way, so effects are
 * requested in the order in which the procedures arrive.
 */
#include "network/NetworkSession.h"

#include "network/BattleForwarding.h"
#include "network/ReceivedMessageSupport.h"
#include "network/ReceivedTypeCodes.h"
#include "network/battle/ActiveEnemyTarget_Response.h"
#include "network/battle/BattleEffectAppear.h"
#include "network/battle/BattleEffectUpdate.h"
#include "network/battle/BattleEntry_Response.h"
#include "network/battle/EnemyAppear.h"
#include "network/battle/NotifyActiveEnemyState.h"
#include "network/battle/NotifyPvPBattleRecord.h"
#include "network/battle/ObjectPvPInfo.h"
#include "network/battle/PartyMemberEncount.h"
#include "network/battle/PvPBattleEntryConfirm.h"
#include "network/battle/PvPBattleEntryResult.h"
#include "network/battle/PvPBattleEntry_Response.h"
#include "network/battle/RpcBattleChangeSkillUseModeResponse.h"
#include "network/port/BattlePort.h"
#include "network/port/OwnPort.h"
#include "network/port/ResourcePort.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"

#include <vector>

namespace jqv {

using received::createWithTypeCode;
using received::dispatch;
using received::forward;
using received::toStdString;
using received::toUid;

namespace {

// Fills the part that enemies and battle effects have in common, so both appear messages treat
// name, prefix and position alike. The caller sets its own fields afterwards and then dispatches.
// The object id, area and map position stay in their protocol types here, while the other messages
// in this file reduce their ids with toUid.
void fillAppear(Appear& appear, unsigned index, const GmClProto::ObjectUID& objectuid,
                const ::tavol::string& name, const GmClProto::name_prefix_t& prefix, int prefixIconId,
                const GmClProto::t_AreaUID& areaUID, const GmClProto::t_MapPos& mapPos, int angle,
                const GmClProto::e_AppearReason& reason)
{
    appear.uIndex = index;
    appear.objectuid = objectuid;
    appear.areaUID = areaUID;
    appear.mapPos = mapPos;
    appear.iAngle = angle;
    appear.reason = reason;
    // The name leaves the protocol's string type here, so listeners get a std::string; the prefix
    // keeps its protocol type.
    appear.strName = toStdString(name);
    appear.strNamePrefix = prefix;
    appear.iPrefixIconID = prefixIconId;
}

} // namespace

void NetworkSession::S_GMCL_ENEMY_APPEAR(
    unsigned int uIndex, ::GmClProto::ObjectUID objectuid, unsigned int uSymbolID, ::tavol::string strName,
    ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID, unsigned int ulLevel, bool bLevelHide,
    ::GmClProto::t_ModelVolume volume, ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos,
    int iAngle, ::GmClProto::t_IconInfoArray iconInfo, ::GmClProto::e_AppearReason reason, int attrs,
    ::GmClProto::t_ActiveEnemyParam activeEnemyParam, unsigned int ulkillCount)
{
    // Logged before anything is built, so the trace shows the procedure even if handling it goes
    // wrong further on.
    logReceivedProcedure(__func__);
    // The receivers neither retain nor release the message themselves; a listener that needs it
    // beyond the frame has to retain it.
    auto* pMessage = createWithTypeCode<EnemyAppear>(kEnemyAppearTypeCode);
    fillAppear(*pMessage, uIndex, objectuid, strName, strNamePrefix, iPrefixIconID, areaUID, mapPos, iAngle,
               reason);
    pMessage->symbolId = uSymbolID;
    pMessage->level = ulLevel;
    pMessage->levelHidden = bLevelHide;
    pMessage->killCount = ulkillCount;
    pMessage->iconInfo = iconInfo;
    pMessage->attributes = attrs;
    pMessage->activeEnemyParam = activeEnemyParam;
    // Dispatching comes last: a field set after this line could be missed by a listener that reads
    // the message during the call.
    dispatch(ReceiveEventType::S_GMCL_ENEMY_APPEAR, pMessage);
}

void NetworkSession::S_GMCL_FIELD_BATTLE_EFFECT_APPEAR(
    unsigned int uIndex, ::GmClProto::ObjectUID objectuid, unsigned int uSymbolID, ::tavol::string strName,
    ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID, ::GmClProto::t_ModelVolume volume,
    ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos, int iAngle, int iEntryState,
    ::GmClProto::t_BattleEffectEncountInfo tBattleEffectEncountInfo, ::GmClProto::e_AppearReason reason,
    int attrs, unsigned int ulkillCount)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<BattleEffectAppear>(kBattleEffectAppearTypeCode);
    // The same argument order as for an enemy. Index and angle, like the prefix icon id, are plain
    // integers, so exchanging two of them would compile unnoticed.
    fillAppear(*pMessage, uIndex, objectuid, strName, strNamePrefix, iPrefixIconID, areaUID, mapPos, iAngle,
               reason);
    pMessage->symbolId = uSymbolID;
    // The entry state and the encounter info are what this message has beyond an enemy's; in
    // return it carries no level and no active-enemy parameters.
    pMessage->entryState = iEntryState;
    pMessage->encountInfo = tBattleEffectEncountInfo;
    pMessage->attributes = attrs;
    pMessage->killCount = ulkillCount;
    dispatch(ReceiveEventType::S_GMCL_FIELD_BATTLE_EFFECT_APPEAR, pMessage);
}

void NetworkSession::S_GMCL_FIELD_BATTLE_EFFECT_UPDATE(::GmClProto::ObjectUID objectuid,
                                                       ::GmClProto::t_BattleEffectUpdateParam param)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<BattleEffectUpdate>(kBattleEffectUpdateTypeCode);
    // toUid reduces the protocol's id type to a plain value, so listeners can compare ids without
    // knowing the protocol's structures.
    pMessage->objectUid = toUid(objectuid);
    pMessage->param = param;
    dispatch(ReceiveEventType::S_GMCL_FIELD_BATTLE_EFFECT_UPDATE, pMessage);
}

void NetworkSession::S_GMCL_OBJECT_PVP_INFO(::GmClProto::ObjectUID objectuid, int iContinuousWinCount,
                                            ::GmClProto::t_PvPTeamInfo tTeamInfo)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<ObjectPvPInfo>(kObjectPvPInfoTypeCode);
    pMessage->objectUid = toUid(objectuid);
    pMessage->continuousWinCount = iContinuousWinCount;
    // The team info is handed on whole, in its protocol type, so a listener that reads it needs
    // the protocol's definitions.
    pMessage->teamInfo = tTeamInfo;
    dispatch(ReceiveEventType::S_GMCL_OBJECT_PVP_INFO, pMessage);
}

void NetworkSession::C_GMCL_BATTLE_ENTRY_REQ_Response(::GmClProto::t_AreaUID areaUID,
                                                      ::GmClProto::t_SymbolUID tSymbolUID, int iResult)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<BattleEntry_Response>(kBattleEntryTypeCode);
    // Symbol and area ids both become plain values through toUid. Once reduced they look alike to
    // the compiler, so each has to be matched to its field by hand.
    pMessage->symbolUid = toUid(tSymbolUID);
    pMessage->areaUid = toUid(areaUID);
    // The result code is not examined here: a refused entry is dispatched just like an accepted
    // one, and the listener has to tell them apart.
    pMessage->result = iResult;
    dispatch(ReceiveEventType::C_GMCL_BATTLE_ENTRY_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_PVP_BATTLE_ENTRY_REQ_Response(::GmClProto::t_AreaUID areaUID,
                                                          ::GmClProto::ObjectUID objectUID, int iResult)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<PvPBattleEntry_Response>(kPvPBattleEntryTypeCode);
    pMessage->areaUid = toUid(areaUID);
    // The procedure calls this id only objectUID; in the message it becomes the opponent, as seen
    // from the player who asked for the battle.
    pMessage->opponentUid = toUid(objectUID);
    pMessage->result = iResult;
    dispatch(ReceiveEventType::C_GMCL_PVP_BATTLE_ENTRY_REQ_Response, pMessage);
}

void NetworkSession::S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ(::GmClProto::ObjectUID requesterUID,
                                                         ::GmClProto::time_t tEncounterRequestTime)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<PvPBattleEntryConfirm>(kPvPBattleEntryConfirmTypeCode);
    pMessage->requesterUid = toUid(requesterUID);
    // toUid serves for the protocol's time type as well as for ids: it yields the plain number. No
    // clock is read here, so the value stays the one the server sent.
    pMessage->encounterRequestTime = toUid(tEncounterRequestTime);
    dispatch(ReceiveEventType::S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ, pMessage);
}

void NetworkSession::S_GMCL_PVP_BATTLE_ENTRY_REQ_RESULT(::GmClProto::ObjectUID objectUID,
                                                        ::GmClProto::ObjectUID requesterUID, int iResult)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<PvPBattleEntryResult>(kPvPBattleEntryResultTypeCode);
    // Two ids of the same type arrive side by side. Exchanging them would compile and make the
    // requester look like the other party.
    pMessage->objectUid = toUid(objectUID);
    pMessage->requesterUid = toUid(requesterUID);
    pMessage->result = iResult;
    dispatch(ReceiveEventType::S_GMCL_PVP_BATTLE_ENTRY_REQ_RESULT, pMessage);
}

void NetworkSession::S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT(::GmClProto::t_AreaUID areaUID,
                                                        ::GmClProto::t_MapPos tPos,
                                                        ::GmClProto::t_SymbolUID tSymbolUID,
                                                        unsigned int uSymbolID, int iBattleInRange)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<PartyMemberEncount>(kPartyMemberEncountTypeCode);
    pMessage->areaUid = toUid(areaUID);
    // The position becomes an engine vector, so listeners can use it without the protocol's map
    // type. The coordinates are taken over as they are, with no scaling or offset.
    pMessage->position = engine::Vec2(tPos.x, tPos.y);
    pMessage->symbolUid = toUid(tSymbolUID);
    pMessage->symbolId = uSymbolID;
    // An int in the protocol and handed on without being turned into a bool, so a listener gets
    // the server's number itself.
    pMessage->battleInRange = iBattleInRange;
    dispatch(ReceiveEventType::S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT, pMessage);
}

void NetworkSession::C_GMCL_ACTIVE_ENEMY_TARGET_Response(::GmClProto::ObjectUID uid,
                                                         ::GmClProto::e_ActiveEnemyResult result)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<ActiveEnemyTarget_Response>(kActiveEnemyTargetTypeCode);
    pMessage->objectUid = toUid(uid);
    // The protocol wraps its enumerations in a structure; value takes out the number, and the
    // message needs no protocol type for it.
    pMessage->result = result.value;
    dispatch(ReceiveEventType::C_GMCL_ACTIVE_ENEMY_TARGET_Response, pMessage);
}

void NetworkSession::S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE(::GmClProto::ObjectUID uid,
                                                      ::GmClProto::e_ActiveEnemyState activeState)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<NotifyActiveEnemyState>(kNotifyActiveEnemyStateTypeCode);
    pMessage->objectUid = toUid(uid);
    // Unwrapped like the result of the target response, but this one comes as a notification from
    // the server, with no request to match it to.
    pMessage->state = activeState.value;
    dispatch(ReceiveEventType::S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE, pMessage);
}

void NetworkSession::S_GMCL_PVP_BATTLEPOINT(::GmClProto::t_CUID cuid, ::GmClProto::t_BattlePoint battlepoint)
{
    logReceivedProcedure(__func__);
    // The message type is named after a battle record, the procedure after battle points; the
    // event type used for dispatching keeps the procedure's name.
    auto* pMessage = createWithTypeCode<NotifyPvPBattleRecord>(kNotifyPvPBattleRecordTypeCode);
    pMessage->characterUid = toUid(cuid);
    // The pair is split into two fields: with now 120 and gain 20 the message holds 120 and 20,
    // and no sum is formed here.
    pMessage->battlePointNow = battlepoint.now;
    pMessage->battlePointGain = battlepoint.gain;
    dispatch(ReceiveEventType::S_GMCL_PVP_BATTLEPOINT, pMessage);
}

void NetworkSession::S_GMCL_PVP_SELF_INFO(int iBattlePoint, int iContinuousWinCount,
                                          ::GmClProto::t_PvPTeamUID tTeamUID, int iCurrentJobID)
{
    logReceivedProcedure(__func__);
    // No message object is made: the player's own data goes straight to OwnPort, so there is no
    // event for a screen to listen to here. Points, win count and job id are all ints, which makes
    // their order worth checking on a change.
    FeaturePorts::get<OwnPort>().receivePvPInfo(iBattlePoint, iContinuousWinCount, tTeamUID, iCurrentJobID);
}

// The class declares its receivers from the generated operation list, so each one needs a
// definition even where the client only logs the name.
void NetworkSession::S_GMCL_BATTLE_COLLISION_SYMBOL(::GmClProto::t_AreaUID areaUID,
                                                    ::GmClProto::t_MapPos tPos, int iDirection,
                                                    ::GmClProto::t_SymbolUID tSymbolUID,
                                                    unsigned int uSymbolID)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_BATTLE_INITIALIZE(::GmClProto::t_BattleSystemUID tBattleSystemUID)
{
    logReceivedProcedure(__func__);
    // Unloading is asked for before the battle is initialized, so it comes ahead of whatever the
    // new battle brings in. The other way round, resources loaded but not yet in use could be
    // taken for unused ones.
    FeaturePorts::get<ResourcePort>().unloadUnusedResources();
    FeaturePorts::get<BattlePort>().initialize(tBattleSystemUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_INITIALIZE(::GmClProto::t_BattleSystemUID tBattleSystemUID,
                                                   ::GmClProto::t_BoutSystemUID tBoutSystemUID,
                                                   unsigned int uBackGroundID,
                                                   unsigned int uBackGroundEffectID, unsigned int uBgmID,
                                                   unsigned int uStartProductionID, int iDeadCount,
                                                   int iDeadCountTotalLimit)
{
    logReceivedProcedure(__func__);
    // Four unsigned ids are followed by two int counts, the deaths so far and their limit. Inside
    // each group an exchange compiles silently, so the order has to be kept equal to the port's.
    FeaturePorts::get<BattlePort>().receiveBattleBoutInitialize(
        tBattleSystemUID, tBoutSystemUID, uBackGroundID, uBackGroundEffectID, uBgmID, uStartProductionID,
        iDeadCount, iDeadCountTotalLimit);
}

void NetworkSession::S_GMCL_BATTLE_SEQUENTIAL_BOUT_INFO(
    ::GmClProto::t_BattleSystemUID tBattleSystemUID, ::GmClProto::t_BoutSystemUID tBoutSystemUID,
    unsigned int uBoutCount, ::GmClProto::t_BattleMilestoneInfo tBattleMilestoneInfo)
{
    logReceivedProcedure(__func__);
    // Holding the list by const reference keeps it valid even if get() returns a temporary, and
    // makes begin and end come from the same container.
    const auto& groups = tBattleMilestoneInfo.arrBoutGroupSymbolInfo.get();
    FeaturePorts::get<BattlePort>().receiveBattleRushInfo(
        tBattleSystemUID, tBoutSystemUID, uBoutCount,
        std::vector<GmClProto::t_BoutGroupSymbolInfo>(groups.begin(), groups.end()));
}

// Splits on whose lives are reported. The player's own count sets up and shows a counter, while
// the count of another character is only stored under its id.
void NetworkSession::S_GMCL_BATTLE_BOUT_REMAINLIFE_INFO(::GmClProto::t_BoutCharUID tBoutCharUID,
                                                        int iMaxRemainLife, int iNowRemainLife)
{
    logReceivedProcedure(__func__);
    BattlePort& battle = FeaturePorts::get<BattlePort>();
    const std::uint64_t boutCharUid = toUid(tBoutCharUID);
    // The comparison relies on a character's id in the bout being the same number as its login id.
    if (boutCharUid == FeaturePorts::get<OwnPort>().getLoginCUID()) {
        // The ports take the current count first, the procedure has the maximum first. With a
        // maximum of 3 and 2 left, this calls addRemainingLivesCounter(2, 3). Both are ints, so a
        // wrong order would not be noticed by the compiler.
        battle.addRemainingLivesCounter(iNowRemainLife, iMaxRemainLife);
        // Adding comes before activating, so that the counter exists with its numbers when it is
        // switched on.
        battle.activateRemainingLivesCounter();
        return;
    }
    battle.setRemainingLives(boutCharUid, iNowRemainLife, iMaxRemainLife);
}

void NetworkSession::S_GMCL_BATTLE_RESULT(::GmClProto::t_BattleSystemUID tBattleSystemUID,
                                          ::GmClProto::t_BattleResultInfo tBattleResultInfo,
                                          unsigned int uBattleResultEffectID)
{
    logReceivedProcedure(__func__);
    // Shown at receipt through BattlePort; the bout's own result event takes the other way,
    // through BattleProtocolPort.
    FeaturePorts::get<BattlePort>().displayResult(tBattleSystemUID, tBattleResultInfo, uBattleResultEffectID);
}

// The answer is logged whatever iResult says, so a refused request has no effect here; the same
// holds for the three answers that follow it.
void NetworkSession::C_GMCL_BATTLE_USE_REACTION_SKILL_REQ_Response(int iRequestIndex, int iResult)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ_Response(int iRequestIndex, int iResult)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_BATTLE_USE_GIVE_UP_REQ_Response(int iRequestIndex, int iResult)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_BATTLE_STALEMATE_REQ_Response(int iRequestIndex, int iResult)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_BATTLE_CHANGE_USE_SKILL_MODE_REQ_Response(int iNowServerMode, int iResult)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<RpcBattleChangeSkillUseModeResponse>(kChangeSkillUseModeTypeCode);
    pMessage->nowServerMode = iNowServerMode;
    pMessage->result = iResult;
    // This answer is given to keep instead of dispatch, and so names no event type. A listener for
    // received events cannot be triggered from this line.
    received::keep(pMessage);
}

void NetworkSession::S_GMCL_BATTLE_BOUTCHAR_APPEAR(
    ::GmClProto::t_BoutSystemUID tBoutSystemUID, ::GmClProto::t_BoutCharUID tBoutCharUID,
    ::GmClProto::t_CharShape tCharShape, unsigned int uMotionObjectID, ::tavol::string strName,
    ::GmClProto::name_prefix_t strNamePrefix, ::GmClProto::e_BattleCharElemental eElemental,
    ::GmClProto::t_BoutCharStatus tBoutCharStatus, ::GmClProto::t_BoutCharAdditionalInfo tAdditionalInfo,
    ::GmClProto::t_BattlePosition tBattlePosition, ::GmClProto::e_BattleDirection eDirection,
    ::GmClProto::t_BattleGroupUID tBattleGroupUID, ::GmClProto::t_BoutCharSkillParameter tSkillParameter,
    ::GmClProto::t_BattleAppearStatus tBattleAppearStatus)
{
    // The name is passed from here because __func__ inside forward would name forward itself. The
    // member pointer picks the port method, and the arguments have to follow its parameter list
    // exactly.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUTCHAR_APPEAR, __func__, tBoutSystemUID, tBoutCharUID,
            tCharShape, uMotionObjectID, strName, strNamePrefix, eElemental, tBoutCharStatus, tAdditionalInfo,
            tBattlePosition, eDirection, tBattleGroupUID, tSkillParameter, tBattleAppearStatus);
}

void NetworkSession::S_GMCL_BATTLE_STAY_TIME(::GmClProto::t_BoutCharUID tBoutCharUID,
                                             ::GmClProto::t_SequenceTime tStartTime,
                                             ::GmClProto::t_SequenceTime tEndTime)
{
    // Start and end share one type, so the compiler would accept them exchanged, turning the
    // interval around.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_STAY_TIME, __func__, tBoutCharUID, tStartTime, tEndTime);
}

void NetworkSession::S_GMCL_BATTLE_ITEM_SKILL_LIST(
    ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_ItemUID tItemUID,
    ::GmClProto::t_BattleItemInfo tBattleItemInfo,
    ::GmClProto::t_arrBattleSkillDetailInfo arrBattleSkillDetailInfo)
{
    // The character and item ids travel with the skill list, so the port can tell whose item the
    // skills belong to. The list is passed on as received, empty or not.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_ITEM_SKILL_LIST, __func__, tBoutCharUID, tItemUID,
            tBattleItemInfo, arrBattleSkillDetailInfo);
}

void NetworkSession::S_GMCL_BATTLE_ESCAPE_SKILL(::GmClProto::t_BoutCharUID tBoutCharUID,
                                                ::GmClProto::t_BattleSkillDetailInfo tEscapeSkillInfo)
{
    // A single skill description, where the item skills come as a list; no item id goes with it.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_ESCAPE_SKILL, __func__, tBoutCharUID, tEscapeSkillInfo);
}

void NetworkSession::C_GMCL_BATTLE_USE_SKILL_REQ_Response(int iRequestIndex, int iResult)
{
    // Unlike the neighbouring answers that are only logged, this one reaches the battle. The
    // request index goes along so that the answer can be matched to its request.
    forward(&BattleProtocolPort::C_GMCL_BATTLE_USE_SKILL_REQ_Response, __func__, iRequestIndex, iResult);
}

// Received and not acted on.
void NetworkSession::S_GMCL_RECOVERY_IN_BATTLE(int iFieldID, int iAreaID, int iGridX, int iGridY)
{
}

// An empty body, without even the log line, so the event log stays silent about this procedure;
// the definition is still needed for the declared override.
void NetworkSession::S_GMCL_NOTIFY_PVP_ELEMENT(::GmClProto::element_type element)
{
}

void NetworkSession::C_GMCL_PVP_ITEM_INFO_Response(unsigned int request_id, ::GmClProto::item_result result,
                                                   ::GmClProto::t_ItemInfoOne item)
{
}

} // namespace jqv
