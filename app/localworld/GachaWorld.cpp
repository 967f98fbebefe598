#include "localworld/GachaWorld.h"

#include "gacha/GachaInfoOne.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/shop_gift_avatar.h"

#include "localworld/Procedure.h"
#include "testing/peer/GameProcedureReader.h"

#include <chrono>
#include <cstdint>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

constexpr std::uint32_t kOnSaleSeconds = 24 * 60 * 60;
// The weapon the gacha shows among its pickups.
constexpr int kPickupItem = 0x01000010;

std::uint32_t nowSeconds()
{
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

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
    gacha.uStartTime = nowSeconds();
    gacha.uEndTime = gacha.uStartTime + kOnSaleSeconds;
    gacha.iMaxLotCount = 1;
    gacha.isEnable = true;
    GmClProto::t_GachaItemInfo pickup;
    pickup.iItemId = kPickupItem;
    pickup.iItemIconId = 100;
    pickup.iRarelity = 3;
    gacha.arrPickupItemList.add(pickup);
    GmClProto::t_arrGachaList list;
    list.add(gacha);
    return list;
}

} // namespace

void GachaWorld::serve(testkit::LocalLoginWorld& world)
{
    world.addGameAnswer([](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
        if (testkit::GameProcedureReader(unit.payload).procedureId() ==
            Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ) {
            peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ_Response, gachaList()));
        }
    });
}

} // namespace vardel::localworld
