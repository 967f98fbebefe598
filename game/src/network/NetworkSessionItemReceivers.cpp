/*
 * Receives item, equipment, favorite and job messages from the server and passes their contents on
 * to the rest of the client. Apart from the empty receivers at the end, each method begins with
 * the receive log and then takes one of three paths: it calls a feature port directly, it fills a
 * response object and dispatches it under the matching event type, or it stops after logging. The
 * favorite set answers also fill a response object, but give it to FavoritePort instead of
 * dispatching it. Response objects are filled before they are handed over, and no method here
 * frees one. The methods keep no state of their own between calls.
 */
#include "network/NetworkSession.h"

#include "base/debug/DebugFlagState.h"
#include "base/utility/Formatting.h"
#include "network/ReceivedEnumName.h"
#include "network/ReceivedMessageSupport.h"
#include "network/item/AuxiliaryEffectRatio_Response.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/GetItems_Response.h"
#include "network/item/GetPvPEquipments_Response.h"
#include "network/item/ItemMultipleProtect_Response.h"
#include "network/item/SellItem_Response.h"
#include "network/item/StoreFavoriteSetName_Response.h"
#include "network/item/StorePvPEquipments_Response.h"
#include "network/item/StoreSetInFavorites_Response.h"
#include "network/item/StoreWeaponOrder_Response.h"
#include "network/port/FavoritePort.h"
#include "network/port/HudPort.h"
#include "network/port/ItemPort.h"
#include "network/port/JobPort.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/shop_gift_avatar.h"

#include <string>

namespace jqv {

using received::dispatch;
using received::toUids;

namespace {

// The received-name log with a text of its own, built only while the log writes it.
bool isReceivedLogOn()
{
    // The flag is read afresh on each call, so switching the log on or off takes effect with the
    // next message. The methods that log only __func__ skip this test because they have no text to
    // build.
    return debug::DebugFlagState::isEnabled(debug::DebugFlag::NetworkEventLog);
}

} // namespace

// Nothing is checked or unpacked here: an empty list is forwarded just like a full one, and
// ItemPort decides what it means.
void NetworkSession::S_GMCL_ITEM_BOX_INFO(::GmClProto::t_CUID cuid,
                                          ::GmClProto::t_arrItemBoxInfoOne arrItemBoxInfo)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ItemPort>().receiveItemBoxInfo(cuid, arrItemBoxInfo);
}

void NetworkSession::S_GMCL_ITEM_INFO(::GmClProto::t_CUID cuid, int iBoxType,
                                      ::GmClProto::t_arrItemInfoOne arrItemInfo)
{
    // Formatting is skipped while the log is off. For box type 3 with 20 items the text is
    // "S_GMCL_ITEM_INFO, boxType:3, size:20". The size is cast because %u expects an unsigned int,
    // which can be narrower than the type size() returns. The formatted text is a temporary that
    // ends with the statement, so the log call must not keep the pointer.
    if (isReceivedLogOn()) {
        logReceivedProcedure(formatting::Format("S_GMCL_ITEM_INFO, boxType:%d, size:%u", iBoxType,
                                                static_cast<unsigned>(arrItemInfo.get().size()))
                                 .c_str());
    }
    // This call stays outside the log test, since the items have to reach the port whether or not
    // the log is on.
    FeaturePorts::get<ItemPort>().receiveItemInfo(cuid, iBoxType, arrItemInfo);
}

// Carries no items, only a marker for one character and box type. ItemPort gets the same cuid and
// iBoxType here as in receiveItemInfo, which lets it relate the marker to the item lists. The
// order in which the messages arrive is therefore passed on unchanged.
void NetworkSession::S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM(::GmClProto::t_CUID cuid, int iBoxType,
                                                        ::GmClProto::e_ItemInfoDevideSendParam param)
{
    // The enum is logged by name, not by number. The name is a temporary string that lives until
    // the whole statement ends, long enough for Format to read it through c_str().
    if (isReceivedLogOn()) {
        logReceivedProcedure(formatting::Format("S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM. BoxType:%d, param:%s",
                                                iBoxType, receivedEnumName(param).c_str())
                                 .c_str());
    }
    FeaturePorts::get<ItemPort>().receiveDevideSendInfo(cuid, iBoxType, param);
}

// All three arguments are unsigned int, so swapping two of them would still compile. Keep the
// order box type, current capacity, maximum capacity in step with receiveItemBoxCapacity.
void NetworkSession::S_GMCL_NOTIFY_BOX_CAPACITY(unsigned int box_type, unsigned int capacity,
                                                unsigned int max_capacity)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ItemPort>().receiveItemBoxCapacity(box_type, capacity, max_capacity);
}

// Only logged: the detail is not forwarded to ItemPort or dispatched.
void NetworkSession::S_GMCL_ITEM_DETAIL(::GmClProto::t_CUID cuid, int iBoxType,
                                        ::GmClProto::t_ItemDetail detail)
{
    logReceivedProcedure(__func__);
}

// The request id travels with the result so that a receiver of the event can match the answer to
// the request it sent. A failing result is dispatched in the same way as a success, so receivers
// have to look at the result themselves.
void NetworkSession::C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response(unsigned int request_id,
                                                               ::GmClProto::protect_result result)
{
    logReceivedProcedure(__func__);
    auto* pMessage = ItemMultipleProtect_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = result;
    dispatch(ReceiveEventType::C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, pMessage);
}

// This answer carries no request id, so the message holds the result alone and cannot say which
// sale it belongs to.
void NetworkSession::C_GMCL_SELL_ITEM_REQ_Response(::GmClProto::e_GmClSellResult result)
{
    logReceivedProcedure(__func__);
    auto* pMessage = SellItem_Response::create();
    pMessage->result = result;
    dispatch(ReceiveEventType::C_GMCL_SELL_ITEM_REQ_Response, pMessage);
}

// Goes straight to ItemPort without a response object. isFind is passed along with the detail, so
// the port can tell a skill that was not found from one that was, and no filtering happens here.
void NetworkSession::C_GMCL_SKILL_DETAIL_REQ_Response(int iRequestID, int iSkillID, bool isFind,
                                                      ::GmClProto::t_SkillDetail detail)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ItemPort>().receiveSkillDetailResponse(iRequestID, iSkillID, isFind, detail);
}

void NetworkSession::C_GMCL_GET_IMAGINARY_ITEMS_Response(unsigned int request_id,
                                                         ::GmClProto::item_result result,
                                                         ::GmClProto::imaginary_items_with_result items)
{
    logReceivedProcedure(__func__);
    auto* pMessage = GetItems_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = result;
    pMessage->items = items;
    // This answer is not dispatched as an event. Both port calls receive the same pointer, recv
    // first, so recv has to leave the message valid for receiveItem. The result is not tested
    // here, which means a failed request takes both steps too.
    ItemPort& item = FeaturePorts::get<ItemPort>();
    item.recv(pMessage);
    item.receiveItem(pMessage);
}

// The order pushed by the server goes directly to ItemPort, while the answer to storing an order
// is dispatched as an event by C_GMCL_STORE_WEAPON_ORDER_Response.
void NetworkSession::S_GMCL_LOAD_WEAPON_ORDER(::GmClProto::weapon_order items)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ItemPort>().receiveLoadWeaponOrder(items);
}

// Only the status comes back, not the order itself, so a receiver that needs the stored order must
// already have it.
void NetworkSession::C_GMCL_STORE_WEAPON_ORDER_Response(::GmClProto::weapon_order_result status)
{
    logReceivedProcedure(__func__);
    auto* pMessage = StoreWeaponOrder_Response::create();
    pMessage->status = status;
    dispatch(ReceiveEventType::C_GMCL_STORE_WEAPON_ORDER_Response, pMessage);
}

void NetworkSession::C_GMCL_AUX_EQUIPMENT_EFFECT_RATIO_Response(unsigned int request_id,
                                                                ::GmClProto::item_result result,
                                                                ::GmClProto::t_GmBasicStatusRatio value)
{
    logReceivedProcedure(__func__);
    auto* pMessage = AuxiliaryEffectRatio_Response::create();
    pMessage->requestId = request_id;
    pMessage->ratio = value;
    dispatch(ReceiveEventType::C_GMCL_AUX_EQUIPMENT_EFFECT_RATIO_Response, pMessage);
}

// The whole table is handed over in one call. This method does not look at the rows, so an empty
// table reaches setExpTable as well.
void NetworkSession::S_GMCL_NOTIFY_ITEM_EXP2LEVEL_TABLE(::GmClProto::item_exp2level_table table)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ItemPort>().setExpTable(table);
}

void NetworkSession::S_GMCL_NOTIFY_SKILL_DERIVING_RATIO_TABLE(::GmClProto::skill_deriving_ratio_table table)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ItemPort>().setRatioTable(table);
}

// Unlike the two tables above, this one belongs to HudPort, not ItemPort.
void NetworkSession::S_GMCL_NOTIFY_DEPOSIT_BONUS_TABLE(::GmClProto::t_GmDepositBonusRows rows)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<HudPort>().setTable(rows);
}

// The status is forwarded together with the size limit and the sets instead of being tested here,
// so FavoritePort has to check it before relying on the other two.
void NetworkSession::S_GMCL_LOAD_ALL_FAVORITES(::GmClProto::fav_result status, unsigned int max_size,
                                               ::GmClProto::fav_sets favorites)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FavoritePort>().receiveFavorites(status, max_size, favorites);
}

void NetworkSession::C_GMCL_STORE_SET_IN_FAVORITES_Response(unsigned int request_id,
                                                            ::GmClProto::fav_result status)
{
    // The request id is added to the log text, so an answer to request 7 is logged as
    // "C_GMCL_STORE_SET_IN_FAVORITES_Response, 7". As in the item list receivers, the text is
    // built only while the log is on.
    if (isReceivedLogOn()) {
        logReceivedProcedure(
            formatting::Format("C_GMCL_STORE_SET_IN_FAVORITES_Response, %u", request_id).c_str());
    }
    auto* pMessage = StoreSetInFavorites_Response::create();
    pMessage->requestId = request_id;
    pMessage->status = status;
    // The port is called directly and no receive event is raised, so code waiting on dispatched
    // events will not see this answer. The rename and equip answers below work the same way.
    FeaturePorts::get<FavoritePort>().receiveGmClStoreSetInFavorites(pMessage);
}

void NetworkSession::C_GMCL_STORE_FAVORITE_SET_NAME_Response(unsigned int request_id,
                                                             ::GmClProto::fav_result status)
{
    logReceivedProcedure(__func__);
    auto* pMessage = StoreFavoriteSetName_Response::create();
    pMessage->requestId = request_id;
    pMessage->status = status;
    FeaturePorts::get<FavoritePort>().receiveGmClStoreFavoriteSetName(pMessage);
}

void NetworkSession::C_GMCL_EQUIP_SET_IN_FAVORITES_Response(unsigned int request_id,
                                                            ::GmClProto::fav_result status,
                                                            ::GmClProto::fav_items failed_items)
{
    logReceivedProcedure(__func__);
    auto* pMessage = EquipSetInFavorites_Response::create();
    pMessage->requestId = request_id;
    pMessage->status = status;
    // The protocol list goes through toUids, so the message holds the converted identifiers. The
    // list is filled in whatever the status says, and the port reads both together.
    pMessage->failedItems = toUids(failed_items);
    FeaturePorts::get<FavoritePort>().receiveGmClEquipSetInFavorites(pMessage);
}

// This limit and the cost limit below go to FavoritePort, although the answers to storing and
// getting the PvP equipment are dispatched as events.
void NetworkSession::S_GMCL_MAX_FAVORITE_PVP_EQUIPMENTS(unsigned int max_size)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FavoritePort>().receiveMaxEquipmentSetSize(max_size);
}

void NetworkSession::S_GMCL_NOTIFY_PVP_PARAMETERS(unsigned int max_total_item_cost)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FavoritePort>().receiveMaxTotalEquipCost(max_total_item_cost);
}

void NetworkSession::C_GMCL_STORE_PVP_EQUIPMENTS_Response(unsigned int request_id,
                                                          ::GmClProto::item_result status)
{
    logReceivedProcedure(__func__);
    auto* pMessage = StorePvPEquipments_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = status;
    dispatch(ReceiveEventType::C_GMCL_STORE_PVP_EQUIPMENTS_Response, pMessage);
}

// The equipment is copied into the message even when the status reports a failure, so receivers
// have to test the result before using it.
void NetworkSession::C_GMCL_GET_PVP_EQUIPMENTS_Response(unsigned int request_id,
                                                        ::GmClProto::item_result status,
                                                        ::GmClProto::pvp_equipment equipment)
{
    logReceivedProcedure(__func__);
    auto* pMessage = GetPvPEquipments_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = status;
    pMessage->equipment = equipment;
    dispatch(ReceiveEventType::C_GMCL_GET_PVP_EQUIPMENTS_Response, pMessage);
}

// Only the table is passed on. JobPort is not told the cuid, unlike in the two ability receivers
// below.
void NetworkSession::S_GMCL_JOB_CHANGE_INFO(::GmClProto::t_CUID cuid, ::GmClProto::t_arrJobChangeInfo arrInfo)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<JobPort>().receiveTable(arrInfo);
}

void NetworkSession::S_GMCL_JOB_ABILITY_STATUS_INFO(
    ::GmClProto::t_CUID cuid, int jobId, ::GmClProto::t_arrJobAbilityItemStatusEnhancement arrItemEnhancement,
    ::GmClProto::t_JobAbilityStatusEnhancement characterEnhancement)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<JobPort>().receiveInfo(cuid, jobId, arrItemEnhancement, characterEnhancement);
}

// Companion to S_GMCL_JOB_ABILITY_STATUS_INFO: the same port gets the marker with the cuid, but
// without a job id.
void NetworkSession::S_GMCL_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_PARAM(
    ::GmClProto::t_CUID cuid, ::GmClProto::e_JobAbilityStatusInfoDevideSendParam param)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<JobPort>().receiveDevideSendInfo(cuid, param);
}

// Received and not acted on.
void NetworkSession::S_GMCL_BANK_ITEM_DETAIL(::GmClProto::t_CUID cuid, ::GmClProto::t_ItemDetail detail)
{
}

// This and the other empty receivers do not write to the receive log either, so a message missing
// from that log may still have arrived.
void NetworkSession::S_GMCL_RECOMMENDEQUIP_STATUSTABLE(
    ::GmClProto::t_arrGmClRecommendEquipStatusTable recommendEquipStatusTable)
{
}

void NetworkSession::C_GMCL_BANK_ITEM_DETAIL_REQ_Response(::GmClProto::t_CUID cuid, int iResult,
                                                          ::GmClProto::t_ItemUID uid)
{
}

void NetworkSession::C_GMCL_ITEM_DETAIL_REQ_Response(int iResult, int iBoxType, ::GmClProto::t_ItemUID uid)
{
}

void NetworkSession::C_GMCL_ITEM_USE_REQ_Response(int iResult)
{
}

void NetworkSession::C_GMCL_ITEM_MOVE_REQ_Response(int iResult)
{
}

void NetworkSession::C_GMCL_ITEM_TRUSH_REQ_Response(int iResult)
{
}

// Neither the changed values nor the list of items to unequip is read, so no other code learns the
// outcome of the check from here.
void NetworkSession::C_GMCL_ITEM_EQUIP_CHECK_REQ_Response(int iResult,
                                                          ::GmClProto::t_GmBasicStatus tChangeValue,
                                                          ::GmClProto::t_arrItemUID arrUnequipItems,
                                                          int OverallPower)
{
}

// The answer for a single item is dropped, while the one for several items is dispatched by
// C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response.
void NetworkSession::C_GMCL_ITEM_PROTECT_REQ_Response(int result, int iBox)
{
}

void NetworkSession::C_GMCL_ITEM_UNPROTECT_REQ_Response(int result, int iBox)
{
}

// FavoritePort hears about storing, renaming and equipping a set, but gets no call for a removal.
void NetworkSession::C_GMCL_REMOVE_SET_IN_FAVORITES_Response(unsigned int request_id,
                                                             ::GmClProto::fav_result status)
{
}

void NetworkSession::C_GMCL_PREVIEW_FAVORITES_Response(unsigned int request_id,
                                                       ::GmClProto::fav_result status,
                                                       ::GmClProto::t_GmBasicStatus expected_status,
                                                       ::GmClProto::arrCharShape expected_appearance)
{
}

void NetworkSession::C_GMCL_JOB_CHANGE_REQ_Response(int iResult)
{
}

} // namespace jqv
