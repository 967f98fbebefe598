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

GmClProto::t_arrGachaList gachaList()
{
    GmClProto::t_GachaList gacha;
    gacha.iGachaId = GachaWorld::kGachaID;
    gacha.iPriority = 1;
    gacha.strGachaName = "Hunters' gacha";
    gacha.strGachaImageName = GachaWorld::kBanner;
    gacha.strGachaListExplainText = "A weapon for every hunter";
    gacha.strGachaDetailExplainText = "Draw once for 300 stones.";
    gacha.eGachaPointType = jqv::GachaInfoOne::kPointTypePayment;
    gacha.iUsePoint = 300;
    gacha.uStartTime = kSaleStart;
    gacha.uEndTime = kSaleEnd;
    gacha.iMaxLotCount = 1;
    gacha.isEnable = true;
    GmClProto::t_GachaItemInfo pickup;
    pickup.iItemId = GachaWorld::kPickupItem;
    pickup.iItemIconId = GachaWorld::kPickupIcon;
    pickup.iCategory = GachaWorld::kPickupCategory;
    pickup.iRarelity = 3;
    gacha.arrPickupItemList.add(pickup);
    GmClProto::t_arrGachaList list;
    list.add(gacha);
    return list;
}

} // namespace

void GachaWorld::serve(testkit::LocalLoginWorld& world)
{
    world.addGameAnswers(testkit::answersOf([](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
        if (testkit::GameProcedureReader(unit.payload).procedureId() ==
            Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ) {
            peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ_Response, gachaList()));
        }
    }));
}

} // namespace vardel::localworld
