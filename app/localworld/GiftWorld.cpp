#include "localworld/GiftWorld.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/shop_gift_avatar.h"

#include "localworld/Procedure.h"
#include "testing/peer/GameProcedureReader.h"

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Received on 2026-01-01 and kept until 2036-01-01 (UTC), so that the page's picture never changes.
constexpr int kReceived = 1767225600;
constexpr int kExpires = 2082758400;
// The money gift's icon, as the gift box names the picture of money.
constexpr int kMoneyIcon = 0x01020003;

GmClProto::t_GiftPageInfo firstPage()
{
    GmClProto::t_GiftInfo gift;
    gift.giftUID = GmClProto::t_GiftUID(0, 1001);
    gift.strSenderName = "Staff";
    gift.strTitle = "Welcome, hunter";
    gift.strMessage = "Something for your first hunt.";
    gift.iMoney = GiftWorld::kGiftMoney;
    gift.giftIconID = kMoneyIcon;
    gift.giftType = GmClProto::e_GmClGiftType::E_GMCL_GIFT_TYPE_SYSTEM;
    gift.giftReceiveKind = GmClProto::e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_CHAR;
    gift.iReceiveTime = kReceived;
    gift.iExpireReceiveTime = kExpires;
    GmClProto::t_GiftPageInfo page;
    page.arrGiftInfoList.add(gift);
    page.iPageNo = 1;
    page.iPageNoMax = 1;
    page.iGiftNum = 1;
    page.iCharacterGiftNum = 1;
    return page;
}

} // namespace

void GiftWorld::serve(testkit::LocalLoginWorld& world)
{
    world.addGameAnswer([](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
        if (testkit::GameProcedureReader(unit.payload).procedureId() ==
            Ids::FUNCTION_ID_C_GMCL_GIFT_PAGE_REQ) {
            peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_GIFT_PAGE_REQ_Response, firstPage()));
        }
    });
}

} // namespace vardel::localworld
