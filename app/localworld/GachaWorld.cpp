/*
 * Answers two requests to the game server, the list of gachas on sale and a draw, for a world that
 * sells a single sword. serve registers one handler that holds the points and the gift box; a
 * procedure with another id gets no reply from it. A draw first tries to take the price, then
 * fills the gift box, sends the new points and last the result, so the client has its new balance
 * before the result reaches it.
 */
#include "localworld/GachaWorld.h"

#include "gacha/GachaInfoOne.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/shop_gift_avatar.h"

#include "localworld/Procedure.h"
#include "testing/peer/GameProcedureReader.h"

#include <cstdint>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// On sale from 2026-01-01 to 2036-01-01 (UTC), so that the pictures of its period never change.
constexpr std::uint32_t kSaleStart = 1767225600;
constexpr std::uint32_t kSaleEnd = 2082758400;

// The pickup list, the gift and the draw's result are all built from this one description, so the
// prize shown beforehand is the one that arrives.
GmClProto::t_GachaItemInfo sword()
{
    GmClProto::t_GachaItemInfo item;
    item.iItemId = GachaWorld::kPickupItem;
    item.iItemIconId = GachaWorld::kPickupIcon;
    item.iCategory = GachaWorld::kPickupCategory;
    item.iRarelity = GachaWorld::kPickupRarity;
    item.strItemName = "Hunter's sword";
    item.ulLevel = 1;
    item.ulLevelCap = 50;
    return item;
}

GmClProto::t_arrGachaList gachaList()
{
    GmClProto::t_GachaList gacha;
    gacha.iGachaId = GachaWorld::kGachaID;
    gacha.iPriority = 1;
    gacha.strGachaName = "Hunters' gacha";
    gacha.strGachaImageName = GachaWorld::kBanner;
    gacha.strGachaListExplainText = "A weapon for every hunter";
    // The price is written out in this text and charged from kDrawPrice, 300 in both: changing one
    // means changing the other.
    gacha.strGachaDetailExplainText = "Draw once for 300 stones.";
    gacha.eGachaPointType = jqv::GachaInfoOne::kPointTypePayment;
    gacha.iUsePoint = GachaWorld::kDrawPrice;
    gacha.uStartTime = kSaleStart;
    gacha.uEndTime = kSaleEnd;
    // Matches the handler, which charges and gives one draw for a request whatever count it asks.
    gacha.iMaxLotCount = 1;
    gacha.isEnable = true;
    gacha.arrPickupItemList.add(sword());
    GmClProto::t_arrGachaList list;
    list.add(gacha);
    return list;
}

// The sword as the gift box lists it.
GmClProto::t_GiftInfo prizeGift()
{
    const GmClProto::t_GachaItemInfo drawn = sword();
    GmClProto::t_GiftInfo gift;
    gift.strSenderName = "Gacha";
    gift.strTitle = "Your prize";
    gift.strMessage = drawn.strItemName;
    gift.item.itemID = drawn.iItemId;
    gift.item.strName = drawn.strItemName;
    gift.item.iStack = 1;
    gift.item.iIconID = drawn.iItemIconId;
    gift.item.iCategory = drawn.iCategory;
    gift.item.iRarity = drawn.iRarelity;
    gift.iRarity = drawn.iRarelity;
    gift.giftType = GmClProto::e_GmClGiftType::E_GMCL_GIFT_TYPE_SYSTEM;
    return gift;
}

// The answer to a draw: the sword sent to the gift box, or the refusal when the stones do not pay.
std::string drawResult(bool paid)
{
    // Stays empty on a refusal, where the code and the message carry the answer. The second list
    // of the procedure is empty either way.
    GmClProto::gacha_result_list results;
    if (paid) {
        GmClProto::gacha_result prize;
        prize.item_uid = GmClProto::t_ItemUID(0, 9001);
        prize.info = sword();
        prize.was_sent_to_gift = true;
        results.add(prize);
    }
    const auto code = paid ? GmClProto::e_GmClGachaLotResult::E_GMCL_GACHA_LOT_RESULT_SUCCESS
                           : GmClProto::e_GmClGachaLotResult::E_GMCL_GACHA_LOT_RESULT_FAILURE;
    const tavol::string message = paid ? "" : "You do not have enough stones.";
    constexpr int kNormalEffect = 1;
    return procedure(Ids::FUNCTION_ID_S_GMCL_GACHA2_LOT_RESULT, GmClProto::e_GmClGachaLotResult(code),
                     message, GmClProto::gacha_requested_for(GmClProto::gacha_requested_for::FOR_PAYMENT),
                     GachaWorld::kGachaID, kNormalEffect, results, GmClProto::gacha_result_list());
}

} // namespace

void GachaWorld::serve(testkit::LocalLoginWorld& world, const std::shared_ptr<PaymentPoints>& pPoints,
                       const std::shared_ptr<GiftWorld>& pGifts)
{
    // The pointers are captured by value, so the points and the gift box live as long as the
    // registered handler does.
    world.addGameAnswers(testkit::answersOf([pPoints, pGifts](testkit::ScriptedPeer& peer,
                                                              const testkit::PeerUnit& unit) {
        const std::uint32_t id = testkit::GameProcedureReader(unit.payload).procedureId();
        if (id == Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ) {
            peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ_Response, gachaList()));
        } else if (id == Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ) {
            // One draw whatever the count asked: the gacha sells no more at once.
            const bool paid = pPoints->spend(kDrawPrice);
            // The gift is sent only once the price is taken. A failed spend leaves the gift box
            // alone and sends no points, just the refusal below.
            if (paid) {
                pGifts->send(prizeGift());
                peer.sendGameProcedure(pPoints->procedure());
            }
            peer.sendGameProcedure(drawResult(paid));
        }
    }));
}

} // namespace vardel::localworld
