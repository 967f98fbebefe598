#include "localworld/GiftWorld.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/shop_gift_avatar.h"

#include "localworld/Procedure.h"
#include "testing/peer/GameProcedureReader.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Received on 2026-01-01 and kept until 2036-01-01 (UTC), so that the page's picture never changes.
constexpr int kReceived = 1767225600;
constexpr int kExpires = 2082758400;
// The money gift's icon, as the gift box names the picture of money.
constexpr int kMoneyIcon = 0x01020003;

const GmClProto::t_GiftUID kGiftUID(0, 1001);

// The first page: the staff's gift until it is accepted, then nothing.
GmClProto::t_GiftPageInfo firstPage(bool accepted)
{
    GmClProto::t_GiftInfo gift;
    gift.giftUID = kGiftUID;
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
    if (!accepted) {
        page.arrGiftInfoList.add(gift);
    }
    page.iPageNo = 1;
    page.iPageNoMax = 1;
    page.iGiftNum = accepted ? 0 : 1;
    page.iCharacterGiftNum = page.iGiftNum;
    return page;
}

GmClProto::t_arrGiftAcceptInfoList acceptedGift()
{
    GmClProto::t_GiftAcceptInfo accepted;
    accepted.giftUID = kGiftUID;
    accepted.giftReceiveKind = GmClProto::e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_CHAR;
    GmClProto::t_arrGiftAcceptInfoList list;
    list.add(accepted);
    return list;
}

} // namespace

void GiftWorld::serve(testkit::LocalLoginWorld& world)
{
    auto pAccepted = std::make_shared<std::atomic<bool>>(false);
    world.addGameAnswers(
        testkit::answersOf([pAccepted](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
            const std::uint32_t id = testkit::GameProcedureReader(unit.payload).procedureId();
            if (id == Ids::FUNCTION_ID_C_GMCL_GIFT_PAGE_REQ) {
                peer.sendGameProcedure(
                    procedure(Ids::FUNCTION_ID_C_GMCL_GIFT_PAGE_REQ_Response, firstPage(*pAccepted)));
            } else if (id == Ids::FUNCTION_ID_C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ) {
                // Whatever the page asks to accept, the one gift there is is what it receives.
                *pAccepted = true;
                peer.sendGameProcedure(
                    procedure(Ids::FUNCTION_ID_C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response, acceptedGift(),
                              GmClProto::e_GmClGiftResultCode::E_GMCL_GIFT_RESULT_SUCCESS));
            }
        }));
}

} // namespace vardel::localworld
