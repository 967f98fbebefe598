/*
 * Receives the shop, gift, gacha, login bonus and friend procedures of a NetworkSession and passes
 * them to the rest of the client. Most receivers log the call, copy the parameters into a message
 * object and dispatch it under the ReceiveEventType named after the procedure. Gacha results,
 * point balances, gift counts and reward updates go to a feature port instead, and gift counts
 * also raise an event afterwards. Result codes are carried along and not judged here, so failures
 * travel the same path as successes. The procedures towards the end are only logged or have empty
 * bodies.
 */
#include "network/NetworkSession.h"

#include "base/logging/Log.h"
#include "network/ReceivedMessageSupport.h"
#include "network/ReceivedTypeCodes.h"
#include "network/port/GachaPort.h"
#include "network/port/OwnPort.h"
#include "network/port/SnsRewardPort.h"
#include "network/shop/BoxGachaItemList_Response.h"
#include "network/shop/CommunityFriendRegister_Response.h"
#include "network/shop/CommunityFriendUnRegister_Response.h"
#include "network/shop/Gacha2LotResult_Response.h"
#include "network/shop/GachaList_Response.h"
#include "network/shop/GiftAcceptResult_Response.h"
#include "network/shop/GiftMultipleAcceptResult_Response.h"
#include "network/shop/GiftPage_Response.h"
#include "network/shop/GiftUpdateInfo.h"
#include "network/shop/InventoryExtendInfo.h"
#include "network/shop/InventoryExtendResult.h"
#include "network/shop/PaymentCharModify_Response.h"
#include "network/shop/RpcAdvertisedApplicationResponse.h"
#include "network/shop/RpcEPInfo.h"
#include "network/shop/RpcEPResult.h"
#include "network/shop/RpcUpdateUserPointAfterPurchaseForAndroid.h"
#include "network/shop/RpcUpdateUserPointAfterPurchaseForIos.h"
#include "network/shop/SerialCodeResult_Response.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/shop_gift_avatar.h"

#include <string>

namespace jqv {

using received::createWithTypeCode;
using received::dispatch;
using received::toStdString;

namespace {

// The client sends every campaign code with this request id.
constexpr unsigned kCampaignCodeRequestId = 0;

// The text is passed as an argument to "%s" and not as the format itself. Server text may contain
// percent signs, and something like "50% off" used as a format would make the logger look for
// arguments that do not exist.
void logContents(const char* text)
{
    log::push(log::Contents, log::Debug, "%s", text);
}

// Writes one log line per entry and nothing for an empty array. The string made by toStdString is
// a temporary that lives until the end of the call, so its c_str() is valid for the logger but
// must not be kept.
void logContents(const GmClProto::t_arrLoginBonusContents& contents)
{
    for (const auto& content : contents.get()) {
        logContents(toStdString(content.get()).c_str());
    }
}

// Puts all entries on one line: "Potion" and "Gem" become "Potion, Gem", and an empty array gives
// an empty string. The separator depends on whether any text has been collected yet, not on the
// position, so an empty first entry adds no comma.
std::string joinContents(const GmClProto::t_arrLoginBonusContents& contents)
{
    std::string joined;
    for (const auto& content : contents.get()) {
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += toStdString(content.get());
    }
    return joined;
}

// Logs only the first event of the array, so with two events the second does not appear. The
// heading is written before the check for an empty array, which means a heading with nothing below
// it stands for no event bonus.
void logEventBonus(const GmClProto::t_arrEventLoginBonusInfo& eventBonus)
{
    logContents("[Event LoginBonus]");
    // Must come before front(), which is undefined on an empty container.
    if (eventBonus.get().empty()) {
        return;
    }
    // A reference into eventBonus, not a copy; it stays valid because the array belongs to the
    // caller for the whole function.
    const GmClProto::t_EventLoginBonusInfo& first = eventBonus.get().front();
    log::push(log::Contents, log::Debug, "LoginDayCount:%u", first.loginDayCount);
    log::push(log::Contents, log::Debug, "Description:%s", toStdString(first.description).c_str());
    log::push(log::Contents, log::Debug, "BannerID:%d", first.bannerID);
    logContents("A List of all bonues in the event:");
    for (const GmClProto::t_EventLoginBonusOne& bonus : first.bonusList.get()) {
        // One line per bonus, with its contents joined so that they stay next to their day: day 3
        // with icon 12 and two items is logged as "Day:3, IconID:12, Contents:Potion, Gem".
        log::push(log::Contents, log::Debug, "Day:%u, IconID:%d, Contents:%s", bonus.day, bonus.iconID,
                  joinContents(bonus.contents).c_str());
    }
}

// Shared by the update and the count procedures, which differ only in the event they raise. The
// port gets the counts first and the event follows with a null message, so a listener that asks
// the port for the numbers can find the new ones. Reversing the two calls would let listeners run
// before the port has been told.
void receiveGiftCounters(ReceiveEventType kind, int giftNum, int characterGiftNum)
{
    FeaturePorts::get<OwnPort>().receiveGiftUpdateInfo(GiftUpdateInfo(giftNum, characterGiftNum));
    dispatch(kind, nullptr);
}

// Shared by accepting and selling several gifts at once. Both use the same message class, so the
// event kind and the type code are what tell them apart, and a caller has to pass a matching pair.
void dispatchGiftMultipleResult(ReceiveEventType kind, int typeCode,
                                const GmClProto::t_arrGiftAcceptInfoList& gifts,
                                const GmClProto::e_GmClGiftResultCode& result)
{
    auto* pMessage = createWithTypeCode<GiftMultipleAcceptResult_Response>(typeCode);
    pMessage->arrGiftAcceptInfoList = gifts;
    pMessage->iResult = result;
    dispatch(kind, pMessage);
}

} // namespace

// Goes to OwnPort with no event from this receiver. The two purchase receivers below do the
// opposite: they dispatch the new points in a message and do not touch the port.
void NetworkSession::S_GMCL_PAYMENT_POINT(unsigned int point, unsigned int free_point,
                                          unsigned int reserved_point)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<OwnPort>().setPaymentPoint(point, free_point);
}

// The iOS and Android forms have separate message classes because their purchaseInfo types differ.
// A listener has to treat the message as the class that belongs to the event kind, since no type
// code is set in this receiver.
void NetworkSession::S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_IOS(
    ::GmClProto::e_GmUserPointAfterPurchaseResult result, unsigned int point, unsigned int free_point,
    unsigned int reserved, ::GmClProto::t_GmClInAppPurchaseInfoForIos purchaseInfo)
{
    logReceivedProcedure(__func__);
    auto* pMessage = RpcUpdateUserPointAfterPurchaseForIos::create();
    pMessage->result = result;
    pMessage->point = point;
    pMessage->free_point = free_point;
    pMessage->purchaseInfo = purchaseInfo;
    dispatch(ReceiveEventType::S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_IOS, pMessage);
}

void NetworkSession::S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_ANDROID(
    ::GmClProto::e_GmUserPointAfterPurchaseResult result, unsigned int point, unsigned int free_point,
    unsigned int reserved, ::GmClProto::t_GmClInAppPurchaseInfoForAndroid purchaseInfo)
{
    logReceivedProcedure(__func__);
    auto* pMessage = RpcUpdateUserPointAfterPurchaseForAndroid::create();
    pMessage->result = result;
    pMessage->point = point;
    pMessage->free_point = free_point;
    pMessage->purchaseInfo = purchaseInfo;
    dispatch(ReceiveEventType::S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_ANDROID, pMessage);
}

// Answers the price question only; the answer to actually using the recovery is the TW procedure
// that follows, with its own event and message class.
void NetworkSession::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response(int result, int point, int price)
{
    logReceivedProcedure(__func__);
    auto* pMessage = RpcEPInfo::create();
    pMessage->result = result;
    pMessage->point = point;
    pMessage->price = price;
    dispatch(ReceiveEventType::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    // The Japanese text says that the Traditional Chinese edition's event is being dispatched. It
    // is written as two adjacent literals, which the compiler joins into one. Here the text is the
    // format itself, so it must not gain a percent sign unless an argument is added.
    log::push(log::Network, log::Debug,
              "繁体字版イベントディスパッチ:ReceiveEventType::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_"
              "Response");
    auto* pMessage = RpcEPResult::create();
    pMessage->result = result;
    dispatch(ReceiveEventType::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response, pMessage);
}

// Five plain ints in a row, so the compiler cannot catch a mix-up; each one is copied to the field
// of the same name. The values are not checked against each other or against the result.
void NetworkSession::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response(int result, int price, int expand_num,
                                                                       int now_capacity,
                                                                       int expandable_capacity)
{
    logReceivedProcedure(__func__);
    auto* pMessage = InventoryExtendInfo::create();
    pMessage->result = result;
    pMessage->price = price;
    pMessage->expand_num = expand_num;
    pMessage->now_capacity = now_capacity;
    pMessage->expandable_capacity = expandable_capacity;
    dispatch(ReceiveEventType::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response, pMessage);
}

// The message holds the result and the number of slots from the server, not the new total, which
// the info answer above reports as now_capacity.
void NetworkSession::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response(int result, int expand_num)
{
    logReceivedProcedure(__func__);
    log::push(
        log::Network, log::Debug,
        "繁体字版イベントディスパッチ:ReceiveEventType::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response");
    auto* pMessage = InventoryExtendResult::create();
    pMessage->result = result;
    pMessage->expand_num = expand_num;
    dispatch(ReceiveEventType::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    auto* pMessage = PaymentCharModify_Response::create();
    pMessage->result = result;
    dispatch(ReceiveEventType::C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_USE_CAMPAIGN_CODE_Response(unsigned int request_id,
                                                       ::GmClProto::campaign_code_result status)
{
    logReceivedProcedure(__func__);
    // An answer with any other id is logged and then dropped before a message is created. An id of
    // 5, for example, raises no event, so listeners do not see an answer to a request the client
    // did not send in this form.
    if (request_id != kCampaignCodeRequestId) {
        return;
    }
    auto* pMessage = createWithTypeCode<SerialCodeResult_Response>(kSerialCodeResultTypeCode);
    pMessage->status = status;
    dispatch(ReceiveEventType::C_GMCL_USE_CAMPAIGN_CODE_Response, pMessage);
}

// The page is handed over whole in one assignment; nothing is picked out or checked here, so an
// empty page is dispatched as well.
void NetworkSession::C_GMCL_GIFT_PAGE_REQ_Response(::GmClProto::t_GiftPageInfo giftPageInfo)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<GiftPage_Response>(kGiftPageTypeCode);
    pMessage->giftPageInfo = giftPageInfo;
    dispatch(ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response, pMessage);
}

// The gift's uid and receive kind are sent back with the result, so a listener can match the
// answer to the gift it asked for without remembering the request.
void NetworkSession::C_GMCL_GIFT_ACCEPT_REQ_Response(::GmClProto::t_GiftUID giftUID,
                                                     ::GmClProto::e_GmClGiftReceiveKind giftReceiveKind,
                                                     ::GmClProto::e_GmClGiftResultCode iResult)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<GiftAcceptResult_Response>(kGiftAcceptResultTypeCode);
    pMessage->giftUID = giftUID;
    pMessage->giftReceiveKind = giftReceiveKind;
    pMessage->iResult = iResult;
    dispatch(ReceiveEventType::C_GMCL_GIFT_ACCEPT_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response(
    ::GmClProto::t_arrGiftAcceptInfoList arrGiftAcceptInfoList, ::GmClProto::e_GmClGiftResultCode iResult)
{
    logReceivedProcedure(__func__);
    dispatchGiftMultipleResult(ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response,
                               kGiftMultipleAcceptResultTypeCode, arrGiftAcceptInfoList, iResult);
}

// Uses the same list and result types as the multiple accept above. Only the event kind and
// kGiftMultipleSellResultTypeCode mark it as a sale, so copying the accept constants here would
// make sales look like accepted gifts.
void NetworkSession::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response(
    ::GmClProto::t_arrGiftAcceptInfoList arrGiftAcceptInfoList, ::GmClProto::e_GmClGiftResultCode iResult)
{
    logReceivedProcedure(__func__);
    dispatchGiftMultipleResult(ReceiveEventType::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response,
                               kGiftMultipleSellResultTypeCode, arrGiftAcceptInfoList, iResult);
}

void NetworkSession::S_GMCL_GIFT_UPDATE(int iGiftNum, int iCharacterGiftNum)
{
    logReceivedProcedure(__func__);
    receiveGiftCounters(ReceiveEventType::S_GMCL_GIFT_UPDATE, iGiftNum, iCharacterGiftNum);
}

// Takes the same path as the gift update, including the counts being stored first, but raises its
// own event so that listeners can tell the two procedures apart.
void NetworkSession::S_GMCL_GIFT_NUM(int iGiftNum, int iCharacterGiftNum)
{
    logReceivedProcedure(__func__);
    receiveGiftCounters(ReceiveEventType::S_GMCL_GIFT_NUM, iGiftNum, iCharacterGiftNum);
}

void NetworkSession::C_GMCL_GACHA_LIST_REQ_Response(::GmClProto::t_arrGachaList arrGachaList)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<GachaList_Response>(kGachaListTypeCode);
    pMessage->arrGachaList = arrGachaList;
    dispatch(ReceiveEventType::C_GMCL_GACHA_LIST_REQ_Response, pMessage);
}

// Handed to GachaPort directly, with no event dispatched here. The message is passed on whatever
// result_code says, together with the error text, so the port has to look at the code before using
// the lists.
void NetworkSession::S_GMCL_GACHA2_LOT_RESULT(::GmClProto::e_GmClGachaLotResult result_code,
                                              ::tavol::string error_msg,
                                              ::GmClProto::gacha_requested_for requested_for, int gacha_id,
                                              int effect_kind, ::GmClProto::gacha_result_list results,
                                              ::GmClProto::gacha_result_list extra)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<Gacha2LotResult_Response>(kGacha2LotResultTypeCode);
    pMessage->result_code = result_code;
    pMessage->error_msg = toStdString(error_msg);
    pMessage->requested_for = requested_for;
    pMessage->gacha_id = gacha_id;
    pMessage->effect_kind = effect_kind;
    // Both lists have the same type, so swapping results and extra would compile without a
    // warning.
    pMessage->results = results;
    pMessage->extra = extra;
    FeaturePorts::get<GachaPort>().receiveGachaLotResult(pMessage);
}

// The request id is copied into the message and not compared here, unlike the campaign code
// answer; matching it to a request is left to whoever receives the message.
void NetworkSession::C_GMCL_BOX_GACHA_ITEM_LIST_REQ_Response(unsigned int request_id,
                                                             ::GmClProto::item_result result,
                                                             ::GmClProto::box_gacha_item_groups_t items)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<BoxGachaItemList_Response>(kBoxGachaItemListTypeCode);
    pMessage->requestId = request_id;
    pMessage->result = result;
    pMessage->items = items;
    FeaturePorts::get<GachaPort>().receiveBoxGachaItemList(pMessage);
}

// Writes the bonus details to the log and then raises an event with a null message. Listeners
// learn that a notification came but get no contents through the event, so the log lines are the
// only place where this receiver puts them.
void NetworkSession::S_GMCL_LOGINBONUS_NOTIFICATION(::GmClProto::t_EverydayBonusInfo everydayBonus,
                                                    ::GmClProto::t_LoginDaysBonusInfo loginDaysBonus,
                                                    ::GmClProto::t_arrEventLoginBonusInfo eventBonus,
                                                    bool isEmpty)
{
    logReceivedProcedure(__func__);
    logContents("[Everyday LoginBonus]");
    logContents("Contents:");
    // The array argument selects the overload that writes one line per entry, while the headings
    // around it use the plain text overload.
    logContents(everydayBonus.contents);
    logContents("[Logindays LoginBonus]");
    log::push(log::Contents, log::Debug, "LoginDayCount:%u", loginDaysBonus.loginDayCount);
    log::push(log::Contents, log::Debug, "IconID:%d", loginDaysBonus.iconID);
    logContents("Contents:");
    logContents(loginDaysBonus.contents);
    logEventBonus(eventBonus);
    dispatch(ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION, nullptr);
}

// The response information is copied whole into the message. The reward update that follows takes
// a different route, straight to SnsRewardPort with no message object.
void NetworkSession::C_GMCL_ADVERTISED_APPLICATION_Response(
    ::GmClProto::t_AdvertisedApplicationResponseInfo tResponseInfo)
{
    logReceivedProcedure(__func__);
    auto* pMessage = RpcAdvertisedApplicationResponse::create();
    pMessage->tResponseInfo = tResponseInfo;
    dispatch(ReceiveEventType::C_GMCL_ADVERTISED_APPLICATION_Response, pMessage);
}

void NetworkSession::S_GMCL_ADVERTISED_APPLICATION_REWARD_UPDATE(
    ::GmClProto::t_AdvertisedApplicationRewardInfo tRewardInfo)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<SnsRewardPort>().receiveAdvertisedRewardUpdate(tRewardInfo);
}

// The port method has the same name as this receiver, but it is called on the port object, so this
// is a forward and not a recursion. Both arguments go on unchanged, including the request id.
void NetworkSession::C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(
    int request_id, ::GmClProto::e_collabo_bryx_reward_result result_value)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<SnsRewardPort>().C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(request_id, result_value);
}

void NetworkSession::C_GMCL_FAVORITE_FRIEND_REGISTER_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<CommunityFriendRegister_Response>(kFavoriteFriendRegisterTypeCode);
    pMessage->result = result;
    dispatch(ReceiveEventType::C_GMCL_FAVORITE_FRIEND_REGISTER_REQ_Response, pMessage);
}

// Mirrors the register answer above but has its own message class, type code and event, and all
// three have to change together. The message holds only the result, so it does not say which
// friend was removed.
void NetworkSession::C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    auto* pMessage =
        createWithTypeCode<CommunityFriendUnRegister_Response>(kFavoriteFriendUnRegisterTypeCode);
    pMessage->result = result;
    dispatch(ReceiveEventType::C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ_Response, pMessage);
}

// The client acts through the TW_ forms of these requests and the second gacha draw procedure.
void NetworkSession::S_GMCL_GACHA_LOT_RESULT(::tavol::string strResultMsg, ::tavol::string strGachaImageName,
                                             ::GmClProto::t_GachaItemInfo tGachaItemInfo,
                                             ::GmClProto::t_ItemDetail tItemDetail)
{
    logReceivedProcedure(__func__);
}

// The TW form above is the one that dispatches an RpcEPResult; this one ends after the log.
void NetworkSession::C_GMCL_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_PAYMENT_EXPAND_INVENTORY_REQ_Response(int result, int expand_num)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_PAYMENT_CHAR_MODIFY_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
}

// Received and not acted on: avatars, tickets, plans, gift history, the older shop and gacha lists
// and the bank extension.
void NetworkSession::S_GMCL_AVATAR_LAYER(::GmClProto::t_CUID cuid, ::GmClProto::t_GmClAvatarLayer layer)
{
}

// In contrast to the receivers above, these empty ones do not call logReceivedProcedure either, so
// a missing log line does not prove that the procedure never arrived.
void NetworkSession::S_GMCL_AVATAR_COORDINATE(::GmClProto::e_GmClAvatarCollectionSendType sendType, int mode,
                                              ::GmClProto::t_arrGmClAvatarCoordinateOne data)
{
}

void NetworkSession::S_GMCL_WHAT_YOU_GET_FOR_THE_CODE(unsigned int request_id,
                                                      ::GmClProto::gift_descriptions description)
{
}

void NetworkSession::C_GMCL_AVATARVIEWER_PREVIEW_REQ_Response(int iResult, ::GmClProto::arrCharShape arrShape,
                                                              ::GmClProto::t_PreviewItem arrItems)
{
}

void NetworkSession::C_GMCL_PAYMENT_AUTOHEAL_PLAN_REQ_Response(
    ::GmClProto::e_GmClPaymentResult result, ::GmClProto::t_PaymentAutoHealPlanList listPlan)
{
}

void NetworkSession::C_GMCL_PAYMENT_AUTOHEAL_REQ_Response(::GmClProto::e_GmClPaymentResult result)
{
}

void NetworkSession::C_GMCL_PAYMENT_EXP_PLAN_REQ_Response(::GmClProto::e_GmClPaymentResult result,
                                                          ::GmClProto::t_PaymentExpPlanList listPlan)
{
}

void NetworkSession::C_GMCL_PAYMENT_EXP_REQ_Response(::GmClProto::e_GmClPaymentResult result)
{
}

void NetworkSession::C_GMCL_TICKET_LIST_REQ_Response(::GmClProto::t_arrTicket arrTicket)
{
}

void NetworkSession::C_GMCL_TICKET_USE_REQ_Response(::GmClProto::e_GmClTicketUseResult eResult,
                                                    ::GmClProto::t_Ticket tTicket)
{
}

void NetworkSession::C_GMCL_GIFT_MULTIPLE_REQ_Response(
    ::GmClProto::t_arrGiftReceiveInfoList arrGiftReceiveInfoList, ::GmClProto::e_GmClGiftResultCode iResult)
{
}

// Has the same parameters as the TW form above, which is the one that dispatches a result; this
// one raises no event.
void NetworkSession::C_GMCL_GIFT_MULTIPLE_ACCEPT_REQ_Response(
    ::GmClProto::t_arrGiftAcceptInfoList arrGiftAcceptInfoList, ::GmClProto::e_GmClGiftResultCode iResult)
{
}

void NetworkSession::C_GMCL_GIFT_HISTORY_PAGE_REQ_Response(
    ::GmClProto::t_GiftHistoryPageInfo giftHistoryPageInfo)
{
}

void NetworkSession::C_GMCL_AVATAR_COLLECTION_INITIALIZE_REQ_Response(int result)
{
}

void NetworkSession::C_GMCL_AVATAR_COLLECTION_FITTING_REQ_Response(int result, ::GmClProto::t_CUID cuid,
                                                                   ::GmClProto::t_GmClAvatarLayer layer,
                                                                   bool isSimple)
{
}

void NetworkSession::C_GMCL_AVATAR_COLLECTION_MODIFY_REQ_Response(int result,
                                                                  ::GmClProto::t_GmClAvatarLayer layer)
{
}

void NetworkSession::C_GMCL_AVATAR_COORDINATE_MODIFY_Response(
    ::GmClProto::e_GmClAvatarCoordinateModifyResult result, ::GmClProto::t_GmClAvatarCoordinateOne data)
{
}

// Concerns the sale of a single gift. The sale of several gifts has its own procedure above and
// does raise an event.
void NetworkSession::C_GMCL_GIFT_SELL_REQ_Response(::GmClProto::t_GiftUID giftUID,
                                                   ::GmClProto::e_GmClGiftReceiveKind giftKind,
                                                   ::GmClProto::e_GmClGiftResultCode iResult)
{
}

void NetworkSession::C_GMCL_BUY_ITEM_REQ_Response(::GmClProto::e_GmClBuyResult result,
                                                  unsigned int ulUnitType)
{
}

void NetworkSession::C_GMCL_SHOPITEM_DETAIL_REQ_Response(int iResult, unsigned int iReItemID)
{
}

void NetworkSession::C_GMCL_SHOPITEM_FITTING_REQ_Response(int iResult, ::GmClProto::t_arrFittingItem arrItems,
                                                          ::GmClProto::t_CharShape shape)
{
}

void NetworkSession::S_GMCL_SHOP_ITEM_LIST(unsigned int iPacketType, unsigned int ulUnitType,
                                           ::GmClProto::t_GmShopItemInfoArray itemList)
{
}

void NetworkSession::S_GMCL_SHOPITEM_DETAIL(unsigned int iItemID, ::GmClProto::t_ItemDetail detail)
{
}

// Separate from the box gacha item list above, which has its own request id and is handed to
// GachaPort.
void NetworkSession::C_GMCL_GACHA_ITEM_LIST_REQ_Response(int eGachaKind, ::tavol::string strGachaName,
                                                         ::GmClProto::t_arrGachaItemInfo arrGachaItemInfo)
{
}

void NetworkSession::C_GMCL_GACHA_ITEM_DETAIL_REQ_Response(int iItemId, ::GmClProto::t_ItemDetail tItemDetail)
{
}

void NetworkSession::C_GMCL_AVATAR_ITEM_REGIST_INFO_REQ_Response(
    ::GmClProto::t_arrGmClAvatarItemRegistInfoResult result)
{
}

void NetworkSession::C_GMCL_AVATAR_ITEM_REGIST_REQ_Response(
    ::GmClProto::t_arrGmClAvatarItemRegistResult result)
{
}

void NetworkSession::S_GMCL_AVATAR_COLLECTION_ITEM(::GmClProto::e_GmClAvatarCollectionSendType sendType,
                                                   int mode, ::GmClProto::t_arrGmClAvatarItemOne data)
{
}

void NetworkSession::S_GMCL_AVATAR_COLLECTION_FORMITEM(::GmClProto::e_GmClAvatarCollectionSendType sendType,
                                                       int mode, ::GmClProto::t_arrGmClFormAvatarItemOne data)
{
}

void NetworkSession::C_GMCL_EXPAND_BANK_PLAN_REQ_Response(::GmClProto::e_GmClPaymentResult result,
                                                          ::tavol::string planname,
                                                          ::GmClProto::t_ExpandBankPlanList listPlan)
{
}

// Carries only the payment result, with no new bank size.
void NetworkSession::C_GMCL_EXPAND_BANK_REQ_Response(::GmClProto::e_GmClPaymentResult result)
{
}

} // namespace jqv
