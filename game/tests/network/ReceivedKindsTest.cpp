#include "ReceiverTestSession.h"

#include "network/fusion/GetAvalableSixthSenses_Response.h"

#include "protocol/runtime/ProtocolExceptions.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using G = ClientGmClProtoProcedureBinaryGenerator;

class ReceivedKindsTest : public ReceiverTestSession {
protected:
    struct Case {
        std::string procedure;
        std::function<void()> send;
        jqv::ReceiveEventType kind;
        int typeCode;
    };
};

TEST_F(ReceivedKindsTest, EachAnswerIsDispatchedOnceOnItsKindWithItsTypeCode)
{
    const GmClProto::item_result ok(0);
    const std::vector<Case> cases = {
        {"C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ_Response, 0); },
         jqv::C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ_Response, 0},
        {"C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response, 0, 5, 100); },
         jqv::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response, 0},
        {"C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response, 0); },
         jqv::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response, 0},
        {"C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response, 0, 10); },
         jqv::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response, 0},
        {"C_GMCL_FAVORITE_FRIEND_REGISTER_REQ_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_FAVORITE_FRIEND_REGISTER_REQ_Response, 0); },
         jqv::C_GMCL_FAVORITE_FRIEND_REGISTER_REQ_Response, 89},
        {"C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ_Response, 0); },
         jqv::C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ_Response, 90},
        {"C_GMCL_BATTLE_ENTRY_REQ_Response",
         [&] {
             receive(G::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ_Response, GmClProto::t_AreaUID(0, 1),
                     GmClProto::t_SymbolUID(0, 2), 0);
         },
         jqv::C_GMCL_BATTLE_ENTRY_REQ_Response, 18},
        {"S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE",
         [&] {
             receive(G::FUNCTION_ID_S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE, GmClProto::ObjectUID(0, 3),
                     GmClProto::e_ActiveEnemyState(2));
         },
         jqv::S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE, 24},
        {"S_GMCL_PVP_BATTLEPOINT",
         [&] {
             receive(G::FUNCTION_ID_S_GMCL_PVP_BATTLEPOINT, GmClProto::t_CUID(0, 4),
                     GmClProto::t_BattlePoint());
         },
         jqv::S_GMCL_PVP_BATTLEPOINT, 25},
        {"C_GMCL_STORE_WEAPON_ORDER_Response",
         [&] {
             receive(G::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER_Response, GmClProto::weapon_order_result(1));
         },
         jqv::C_GMCL_STORE_WEAPON_ORDER_Response, 0},
        {"C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response",
         [&] {
             receive(G::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, 1u,
                     GmClProto::protect_result(5));
         },
         jqv::C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, 0},
        {"C_GMCL_SELL_ITEM_REQ_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_SELL_ITEM_REQ_Response, GmClProto::e_GmClSellResult(3)); },
         jqv::C_GMCL_SELL_ITEM_REQ_Response, 0},
        {"C_GMCL_STORE_PVP_EQUIPMENTS_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, 2u, ok); },
         jqv::C_GMCL_STORE_PVP_EQUIPMENTS_Response, 0},
        {"C_GMCL_WRITEBACK_FUSION_RESULT_Response",
         [&] {
             receive(G::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT_Response, 3u, GmClProto::fusion_result(0),
                     GmClProto::fusion_result_subject(), GmClProto::fusion_result_detail());
         },
         jqv::C_GMCL_WRITEBACK_FUSION_RESULT_Response, 98},
        {"C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response",
         [&] { receive(G::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response, 4u, ok); },
         jqv::C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response, 0},
    };
    for (const Case& c : cases) {
        forgetDispatched();
        c.send();
        ASSERT_EQ(dispatched.size(), 1u) << c.procedure;
        EXPECT_EQ(dispatched[0].kind, c.kind) << c.procedure;
        ASSERT_NE(dispatched[0].message, nullptr) << c.procedure;
        EXPECT_EQ(dispatched[0].message->getTypeCode(), c.typeCode) << c.procedure;
        EXPECT_TRUE(log.contains("[Network][Debug] " + c.procedure)) << c.procedure;
    }
}

// The decoder does not compare list counts with their maxima; storing the value in the message
// does, so such an answer ends in ValidationErrorException before anything is dispatched (the
// connection logs it and drops the message).
TEST_F(ReceivedKindsTest, AnAnswerHoldingAListOverItsMaximumIsRefusedBeforeItIsDispatched)
{
    const GmClProto::item_result ok(0);
    const auto sixthSenses = [](std::size_t count) {
        GmClProto::sixth_senses_t list;
        list.get().resize(count);
        return list;
    };
    const auto statuses = [](std::size_t count) {
        GmClProto::sixth_sense_status_list list;
        list.get().resize(count);
        return list;
    };
    GmClProto::sixth_sense_status_list statusWithTooManyModels = statuses(1);
    statusWithTooManyModels.get()[0].arrModels.get().resize(GmClProto::t_arrItemModel::kMaxCount + 1);
    GmClProto::pvp_equipment equipment;
    equipment.weapons.get().resize(GmClProto::fav_items::kMaxCount + 1);
    GmClProto::t_CharShape shape;
    shape.arrData.get().resize(GmClProto::arrCharShape::kMaxCount + 1);

    const std::vector<std::pair<std::string, std::function<void()>>> refused = {
        {"21 sixth senses",
         [&] { receive(G::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response, 1u, ok, sixthSenses(21)); }},
        {"13 sixth-sense statuses",
         [&] { receive(G::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response, 2u, ok, statuses(13)); }},
        {"a status with 17 models",
         [&] { receive(G::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response, 3u, ok, statusWithTooManyModels); }},
        {"a PvP set of 51 weapons",
         [&] { receive(G::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, 4u, ok, equipment); }},
        {"a shape of 17 sites",
         [&] {
             receive(G::FUNCTION_ID_S_GMCL_CHAR_SHAPE, GmClProto::t_CUID(0, 5), GmClProto::t_ModelVolume(), shape);
         }},
    };
    for (const auto& [name, send] : refused) {
        forgetDispatched();
        EXPECT_THROW(send(), tavol::ValidationErrorException) << name;
        EXPECT_TRUE(dispatched.empty()) << name;
    }

    forgetDispatched();
    receive(G::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response, 6u, ok, sixthSenses(20));
    auto* atMaximum =
        onlyDispatched<jqv::GetAvalableSixthSenses_Response>(jqv::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response);
    ASSERT_NE(atMaximum, nullptr);
    EXPECT_EQ(atMaximum->sixthSenses.get().size(), 20u);
}

} // namespace
