/*
 * Checks procedures of the game server protocol from encoded bytes to the dispatched event. The
 * first test walks a table, encodes arguments for each procedure, lets the parser call the session
 * and compares the kind, object and type code that the base fixture collected in dispatched. The
 * second sends lists just over their maximum and expects an exception and no event. As dispatched
 * accumulates, forgetDispatched has to run before each message that is checked.
 */
#include "ReceivedProcedures.h"
#include "ReceiverTestSession.h"

#include "network/fusion/GetAvalableSixthSenses_Response.h"

#include "protocol/runtime/ProtocolExceptions.h"
#include "protocol/tests/support/RandomValues.h"

#include <any>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using G = ClientGmClProtoProcedureBinaryGenerator;

class ReceivedKindsTest : public ReceiverTestSession {
protected:
    // Marks kinds that are dispatched with a null object. It has to be negative, because 0 is a
    // type code that many rows expect from a real object.
    static constexpr int kNoObject = -1;

    // Has to stay an aggregate: KIND_OF fills the first three members and leaves the last at its
    // null default, which means that the arguments are drawn.
    struct Row {
        const char* procedure;
        jqv::ReceiveEventType kind;
        int typeCode;
        // Arguments that the receiver needs to dispatch at all; drawn ones otherwise.
        std::any (*arguments)(GmClProto::testing::RandomValues&) = nullptr;
    };
};

// Each kind is named after the procedure that dispatches it.
// clang-format off
#define KIND_OF(procedure, typeCode) {#procedure, jqv::procedure, typeCode}
// clang-format on

// Every kind with the one procedure that dispatches it and the type code of its object, the
// arguments drawn within their bounds. A warp is left out: it switches the connection first, which
// the field receiver tests show with two peers.
TEST_F(ReceivedKindsTest, EveryKindIsDispatchedOnceByItsProcedureWithItsTypeCode)
{
    const Row rows[] = {
        KIND_OF(C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response, 0),
        KIND_OF(C_GMCL_CHAR_LOGIN_REQ_Response, 0),
        KIND_OF(C_GMCL_CHAR_CREATE_REQ_Response, 0),
        KIND_OF(S_GMCL_CHAR_LIST, 0),
        KIND_OF(S_GMCL_LOCKED_SERVER_INFO, 0),
        KIND_OF(S_GMCL_FEED_BEGIN, kNoObject),
        KIND_OF(S_GMCL_LOGINBONUS_NOTIFICATION, kNoObject),
        KIND_OF(S_GMCL_MERCENARY_ACTIVITY_INFO, 0),
        KIND_OF(S_GMCL_GIFT_UPDATE, kNoObject),
        KIND_OF(S_GMCL_GIFT_NUM, kNoObject),
        KIND_OF(C_GMCL_STORE_WEAPON_ORDER_Response, 0),
        KIND_OF(C_GMCL_AUX_EQUIPMENT_EFFECT_RATIO_Response, 0),
        KIND_OF(C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, 0),
        KIND_OF(C_GMCL_SELL_ITEM_REQ_Response, 0),
        KIND_OF(C_GMCL_STORE_PVP_EQUIPMENTS_Response, 0),
        KIND_OF(C_GMCL_GET_PVP_EQUIPMENTS_Response, 0),
        KIND_OF(C_GMCL_CHAR_NAME_CHECK_REQ_Response, 0),
        KIND_OF(C_GMCL_CHAR_MODIFY_REQ_Response, 0),
        KIND_OF(C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ_Response, 0),
        KIND_OF(C_GMCL_BLACKLIST_APPEND_REQ_Response, 0),
        KIND_OF(C_GMCL_BLACKLIST_DELETE_REQ_Response, 0),
        KIND_OF(C_GMCL_FRIEND_ADD_REQ_Response, 86),
        KIND_OF(C_GMCL_FRIEND_LIST_ADD_REQ_Response, 87),
        KIND_OF(C_GMCL_FRIEND_DELETE_REQ_Response, 88),
        KIND_OF(C_GMCL_FAVORITE_FRIEND_REGISTER_REQ_Response, 89),
        KIND_OF(C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ_Response, 90),
        KIND_OF(S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_IOS, 0),
        KIND_OF(S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_ANDROID, 0),
        KIND_OF(C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response, 0),
        KIND_OF(C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response, 0),
        KIND_OF(C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response, 0),
        KIND_OF(C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response, 0),
        {"C_GMCL_USE_CAMPAIGN_CODE_Response", jqv::C_GMCL_USE_CAMPAIGN_CODE_Response, 112,
         [](GmClProto::testing::RandomValues& values) {
             // The first argument is fixed at 0u, because a drawn one could keep the receiver from
             // dispatching; the result itself is still drawn.
             return std::any(std::make_tuple(0u, values.make<GmClProto::campaign_code_result>()));
         }},
        KIND_OF(C_GMCL_GIFT_PAGE_REQ_Response, 108),
        KIND_OF(C_GMCL_GIFT_ACCEPT_REQ_Response, 109),
        KIND_OF(C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response, 110),
        KIND_OF(C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response, 111),
        KIND_OF(C_GMCL_APP_REVIEW_POST_REQ_Response, 0),
        KIND_OF(S_GMCL_PLAYER_APPEAR, 1),
        KIND_OF(S_GMCL_NPC_APPEAR, 2),
        KIND_OF(S_GMCL_ENEMY_APPEAR, 3),
        KIND_OF(S_GMCL_WARP_EFFECT_APPEAR, 4),
        KIND_OF(S_GMCL_FIELD_BATTLE_EFFECT_APPEAR, 5),
        KIND_OF(S_GMCL_FIELD_BATTLE_EFFECT_UPDATE, 6),
        KIND_OF(S_GMCL_PLAYER_FIELD_NAME_UPDATE, 7),
        KIND_OF(S_GMCL_OBJECT_DISAPPEAR, 17),
        KIND_OF(S_GMCL_CHAR_SHAPE, 12),
        KIND_OF(S_GMCL_CHAR_MOVE_REQ, 14),
        KIND_OF(S_GMCL_CHAR_POS_MODIFY, 15),
        KIND_OF(S_GMCL_OBJECT_PVP_INFO, 16),
        KIND_OF(C_GMCL_BATTLE_ENTRY_REQ_Response, 18),
        KIND_OF(C_GMCL_PVP_BATTLE_ENTRY_REQ_Response, 19),
        KIND_OF(S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ, 20),
        KIND_OF(S_GMCL_PVP_BATTLE_ENTRY_REQ_RESULT, 21),
        KIND_OF(S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT, 22),
        KIND_OF(C_GMCL_ACTIVE_ENEMY_TARGET_Response, 23),
        KIND_OF(S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE, 24),
        KIND_OF(S_GMCL_PVP_BATTLEPOINT, 25),
        KIND_OF(S_GMCL_AREA_ENTER, 9),
        KIND_OF(S_GMCL_WARP_FINISH, 10),
        KIND_OF(S_GMCL_EMOTION_INITINFO, 113),
        KIND_OF(S_GMCL_EMOTION_EXECUTE, 115),
        KIND_OF(S_GMCL_EMOTION_UPDATE, 114),
        KIND_OF(C_GMCL_ESTIMATE_FUSION_RESULT_Response, 96),
        KIND_OF(C_GMCL_FUSION_Response, 97),
        KIND_OF(C_GMCL_WRITEBACK_FUSION_RESULT_Response, 98),
        KIND_OF(C_GMCL_ABANDON_FUSION_RESULT_Response, 101),
        KIND_OF(C_GMCL_GET_CORE_CANDIDATES_Response, 0),
        KIND_OF(C_GMCL_ADVERTISED_APPLICATION_Response, 0),
        KIND_OF(C_GMCL_GACHA_LIST_REQ_Response, 104),
        KIND_OF(S_GMCL_WINDOW_OPEN, 102),
        KIND_OF(S_GMCL_WINDOW_CLOSE, 103),
        KIND_OF(C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response, 0),
        KIND_OF(C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response, 0),
        KIND_OF(C_GMCL_GET_SIXTH_SENSE_STATUS_Response, 0),
        KIND_OF(C_GMCL_PARTY_LEAVE_REQ_Response, 93),
        KIND_OF(C_GMCL_PARTY_DISSOLVE_REQ_Response, 94),
        KIND_OF(C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response, 95),
    };
#undef KIND_OF
    // One generator is handed to the rows by reference, so the values a row draws can depend on
    // the rows before it. Adding or moving a row may change the arguments of later ones.
    GmClProto::testing::RandomValues values(17);
    for (const Row& row : rows) {
        // Makes the count below cover this row alone.
        forgetDispatched();
        const auto& factory = received_procedures::receivedFactory(row.procedure);
        // A new buffer for each row, so the parser finds no bytes of an earlier message.
        tavol::Buffer buffer(0);
        // The row's own function wins if it has one; otherwise the factory draws arguments that
        // fit the procedure.
        factory.encode(buffer, row.arguments ? row.arguments(values) : factory.makeArguments(values));
        // Parsing calls the procedure on the session directly, so the result can be checked on the
        // next line without waiting.
        GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&session, buffer);
        // Exactly one event: none would mean that the receiver dropped the message, two that it
        // dispatched twice. A failure ends the whole test, because index 0 is read next, so later
        // rows are then not checked.
        ASSERT_EQ(dispatched.size(), 1u) << row.procedure;
        EXPECT_EQ(dispatched[0].kind, row.kind) << row.procedure;
        // For these kinds the null pointer is the expected result, so the type code must not be
        // read.
        if (row.typeCode == kNoObject) {
            EXPECT_EQ(dispatched[0].message, nullptr) << row.procedure;
        } else {
            ASSERT_NE(dispatched[0].message, nullptr) << row.procedure;
            EXPECT_EQ(dispatched[0].message->getTypeCode(), row.typeCode) << row.procedure;
        }
        // The debug line is expected from rows without an object too.
        EXPECT_TRUE(log.contains(std::string("[Network][Debug] ") + row.procedure)) << row.procedure;
    }
}

// The decoder does not compare list counts with their maxima; storing the value in the message
// does, so such an answer ends in ValidationErrorException before anything is dispatched (the
// connection logs it and drops the message).
TEST_F(ReceivedKindsTest, AnAnswerHoldingAListOverItsMaximumIsRefusedBeforeItIsDispatched)
{
    const GmClProto::item_result ok(0);
    // Resizes the inner container through get(), so lists of any length can be made, including
    // those over the maximum that this test needs.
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
    // The outer list holds a single status and is within its limit; the fault sits one level
    // deeper, in the status's model list. This shows that nested lists are checked as well.
    GmClProto::sixth_sense_status_list statusWithTooManyModels = statuses(1);
    statusWithTooManyModels.get()[0].arrModels.get().resize(GmClProto::t_arrItemModel::kMaxCount + 1);
    GmClProto::pvp_equipment equipment;
    // One over the maximum of 50 gives the 51 weapons named in the case below. Using the constant
    // keeps the list one too long if the limit changes, though the case name would then need an
    // update.
    equipment.weapons.get().resize(GmClProto::fav_items::kMaxCount + 1);
    GmClProto::t_CharShape shape;
    shape.arrData.get().resize(GmClProto::arrCharShape::kMaxCount + 1);

    // The text names the case in a failure message. The functions capture the lists above by
    // reference and delay the sending until the loop can wrap it in EXPECT_THROW.
    const std::vector<std::pair<std::string, std::function<void()>>> refused = {
        {"21 sixth senses",
         [&] {
             receive(G::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response, 1u, ok, sixthSenses(21));
         }},
        {"13 sixth-sense statuses",
         [&] { receive(G::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response, 2u, ok, statuses(13)); }},
        {"a status with 17 models",
         [&] {
             receive(G::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response, 3u, ok, statusWithTooManyModels);
         }},
        {"a PvP set of 51 weapons",
         [&] { receive(G::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, 4u, ok, equipment); }},
        {"a shape of 17 sites",
         [&] {
             receive(G::FUNCTION_ID_S_GMCL_CHAR_SHAPE, GmClProto::t_CUID(0, 5), GmClProto::t_ModelVolume(),
                     shape);
         }},
    };
    for (const auto& [name, send] : refused) {
        forgetDispatched();
        // The exception has to come out of receive itself, as nothing between the receiver and
        // this test may swallow it.
        EXPECT_THROW(send(), tavol::ValidationErrorException) << name;
        // A refused answer must not leave a partly filled message with the listeners.
        EXPECT_TRUE(dispatched.empty()) << name;
    }

    // The counterpart to the first refused case: 21 entries throw, 20 pass, so the maximum itself
    // is allowed.
    forgetDispatched();
    receive(G::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response, 6u, ok, sixthSenses(20));
    auto* atMaximum =
        onlyDispatched<jqv::GetAvalableSixthSenses_Response>(jqv::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response);
    ASSERT_NE(atMaximum, nullptr);
    // The full list arrives, not a shortened one.
    EXPECT_EQ(atMaximum->sixthSenses.get().size(), 20u);
}

} // namespace
