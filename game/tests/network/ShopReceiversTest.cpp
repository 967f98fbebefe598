/*
 * Feeds encoded shop procedures through the binary dispatcher and checks where each one ends up:
 * in a message or null event that listeners see, in a call on a feature port, in the log, or
 * nowhere. The inherited fixture collects events in `dispatched`, which keeps growing until
 * forgetDispatched() empties it, so tests that loop clear it on each pass. Mocks go in before the
 * first receive() and are verified when the fixture is destroyed. The C++ type of each argument
 * decides how it is encoded, so literals such as 3u and 3 are not interchangeable.
 */
#include "ReceiverTestSession.h"

#include "network/port/GachaPort.h"
#include "network/port/OwnPort.h"
#include "network/shop/BoxGachaItemList_Response.h"
#include "network/shop/Gacha2LotResult_Response.h"
#include "network/shop/GiftMultipleAcceptResult_Response.h"
#include "network/shop/GiftUpdateInfo.h"
#include "network/shop/InventoryExtendInfo.h"
#include "network/shop/SerialCodeResult_Response.h"

#include <string>

namespace {

using G = ClientGmClProtoProcedureBinaryGenerator;
using ::testing::_;
using ::testing::Field;
using ::testing::Invoke;

// Only these two calls are mocked; the rest of OwnPort keeps its base behaviour. installMock wraps
// the class in NiceMock, so a call without an expectation passes silently.
class MockPaymentOwnPort : public jqv::OwnPort {
public:
    MOCK_METHOD(void, setPaymentPoint, (unsigned, unsigned), (override));
    MOCK_METHOD(void, receiveGiftUpdateInfo, (const jqv::GiftUpdateInfo&), (override));
};

class MockGachaPort : public jqv::GachaPort {
public:
    MOCK_METHOD(void, receiveGachaLotResult, (jqv::Gacha2LotResult_Response*), (override));
    MOCK_METHOD(void, receiveBoxGachaItemList, (jqv::BoxGachaItemList_Response*), (override));
};

// Adds nothing to the base fixture except the suite name under which these tests are grouped.
class ShopReceiversTest : public ReceiverTestSession {};

// The same result is sent twice with different request numbers. Request 3 must leave `dispatched`
// empty; if it leaked an event, the answer to request 0 would be the second entry and
// onlyDispatched would fail on the count.
TEST_F(ShopReceiversTest, OnlyTheCampaignCodeAnswerToRequestZeroReachesTheSerialCodeWindow)
{
    receive(G::FUNCTION_ID_C_GMCL_USE_CAMPAIGN_CODE_Response, 3u, GmClProto::campaign_code_result(1));
    EXPECT_TRUE(dispatched.empty());

    receive(G::FUNCTION_ID_C_GMCL_USE_CAMPAIGN_CODE_Response, 0u, GmClProto::campaign_code_result(1));
    auto* answer = onlyDispatched<jqv::SerialCodeResult_Response>(jqv::C_GMCL_USE_CAMPAIGN_CODE_Response);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->getTypeCode(), 112);
    EXPECT_EQ(answer->status.value, 1);
}

TEST_F(ShopReceiversTest, GiftCountersReachTheOwnCharacterBeforeAnObjectlessEvent)
{
    auto& own = installMock<jqv::OwnPort, MockPaymentOwnPort>();
    struct Case {
        unsigned int procedureId;
        jqv::ReceiveEventType kind;
    };
    for (const Case& c : {Case{G::FUNCTION_ID_S_GMCL_GIFT_UPDATE, jqv::S_GMCL_GIFT_UPDATE},
                          Case{G::FUNCTION_ID_S_GMCL_GIFT_NUM, jqv::S_GMCL_GIFT_NUM}}) {
        // Without this the null event of the first pass would still be listed, and both
        // countedFirst and the size check would fail in the second pass.
        forgetDispatched();
        bool countedFirst = false;
        // The port call samples `dispatched` while it runs: empty means that the listeners have
        // not been told yet. Each pass adds a new expectation, and gMock tries the newest first,
        // so the call reaches the lambda holding this pass's countedFirst.
        EXPECT_CALL(own, receiveGiftUpdateInfo(_)).WillOnce(Invoke([&](const jqv::GiftUpdateInfo& info) {
            countedFirst = dispatched.empty();
            EXPECT_EQ(info.iGiftNum, 4);
            EXPECT_EQ(info.iCharacterGiftNum, 2);
        }));
        receive(c.procedureId, 4, 2);
        ASSERT_EQ(dispatched.size(), 1u);
        EXPECT_EQ(dispatched[0].kind, c.kind);
        EXPECT_EQ(dispatched[0].message, nullptr);
        EXPECT_TRUE(countedFirst);
    }
}

TEST_F(ShopReceiversTest, PaymentPointIgnoresTheReservedPoints)
{
    auto& own = installMock<jqv::OwnPort, MockPaymentOwnPort>();
    // An expectation without Times() means exactly one call. The third value sent, 999, has no
    // counterpart among the port's arguments.
    EXPECT_CALL(own, setPaymentPoint(120u, 30u));
    receive(G::FUNCTION_ID_S_GMCL_PAYMENT_POINT, 120u, 30u, 999u);
    EXPECT_TRUE(dispatched.empty());
}

TEST_F(ShopReceiversTest, MultipleGiftAnswersShareTheirClassWithTheirOwnTypeCodes)
{
    GmClProto::t_arrGiftAcceptInfoList gifts;
    gifts.get().resize(2);
    struct Case {
        unsigned int procedureId;
        jqv::ReceiveEventType kind;
        int typeCode;
    };
    // Both answers arrive as one class, so the event kind and the type code, 110 or 111, are what
    // tell an accept from a sell.
    for (const Case& c : {Case{G::FUNCTION_ID_C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response,
                               jqv::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response, 110},
                          Case{G::FUNCTION_ID_C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response,
                               jqv::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response, 111}}) {
        forgetDispatched();
        receive(c.procedureId, gifts, GmClProto::e_GmClGiftResultCode(4));
        auto* answer = onlyDispatched<jqv::GiftMultipleAcceptResult_Response>(c.kind);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->getTypeCode(), c.typeCode);
        EXPECT_EQ(answer->arrGiftAcceptInfoList.get().size(), 2u);
        EXPECT_EQ(answer->iResult.value, 4);
    }
}

TEST_F(ShopReceiversTest, OfferAnswersKeepEveryValueInOrder)
{
    // The last four numbers all differ, so two swapped fields would show: 50 is the price, 10 the
    // expansion, 100 the present capacity and 300 the reachable one.
    receive(G::FUNCTION_ID_C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response, 0, 50, 10, 100, 300);
    auto* offer =
        onlyDispatched<jqv::InventoryExtendInfo>(jqv::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getTypeCode(), 0);
    EXPECT_EQ(offer->price, 50);
    EXPECT_EQ(offer->expand_num, 10);
    EXPECT_EQ(offer->now_capacity, 100);
    EXPECT_EQ(offer->expandable_capacity, 300);
}

TEST_F(ShopReceiversTest, GachaResultsGoToTheGachaOperationAndNoListener)
{
    auto& gacha = installMock<jqv::GachaPort, MockGachaPort>();
    // The result is examined inside the call because the test takes no reference of its own to the
    // object.
    EXPECT_CALL(gacha, receiveGachaLotResult(_)).WillOnce(Invoke([](jqv::Gacha2LotResult_Response* result) {
        EXPECT_EQ(result->getTypeCode(), 106);
        EXPECT_EQ(result->error_msg, "sold out");
        EXPECT_EQ(result->gacha_id, 7);
        EXPECT_EQ(result->effect_kind, 2);
    }));
    EXPECT_CALL(gacha, receiveBoxGachaItemList(_)).WillOnce(Invoke([](jqv::BoxGachaItemList_Response* list) {
        EXPECT_EQ(list->getTypeCode(), 107);
        EXPECT_EQ(list->requestId, 9u);
    }));
    receive(G::FUNCTION_ID_S_GMCL_GACHA2_LOT_RESULT, GmClProto::e_GmClGachaLotResult(0),
            tavol::string("sold out"), GmClProto::gacha_requested_for(0), 7, 2,
            GmClProto::gacha_result_list(), GmClProto::gacha_result_list());
    receive(G::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ_Response, 9u, GmClProto::item_result(0),
            GmClProto::box_gacha_item_groups_t());
    EXPECT_TRUE(dispatched.empty());
}

// Keeps the order of the texts, which the joined log line depends on; an empty list gives empty
// contents.
GmClProto::t_arrLoginBonusContents contentsOf(std::initializer_list<const char*> texts)
{
    GmClProto::t_arrLoginBonusContents contents;
    for (const char* text : texts) {
        contents.get().push_back(GmClProto::t_LoginBonusContent(text));
    }
    return contents;
}

TEST_F(ShopReceiversTest, LoginBonusLogsOnlyTheFirstEventAndJoinsItsContents)
{
    GmClProto::t_EverydayBonusInfo everyday;
    everyday.contents = contentsOf({"Potion"});
    GmClProto::t_LoginDaysBonusInfo loginDays;
    loginDays.loginDayCount = 5;
    loginDays.iconID = 12;
    GmClProto::t_EventLoginBonusInfo first;
    first.loginDayCount = 3;
    first.description = "Spring";
    first.bannerID = 8;
    GmClProto::t_EventLoginBonusOne withContents;
    withContents.day = 1;
    withContents.iconID = 4;
    withContents.contents = contentsOf({"A", "B"});
    GmClProto::t_EventLoginBonusOne empty;
    empty.day = 2;
    empty.iconID = 5;
    // One day with two contents and one with none cover both forms of the line: "Contents:A, B"
    // and a bare "Contents:".
    first.bonusList.get() = {withContents, empty};
    GmClProto::t_EventLoginBonusInfo second;
    second.description = "Summer";
    GmClProto::t_arrEventLoginBonusInfo events;
    events.get() = {first, second};

    receive(G::FUNCTION_ID_S_GMCL_LOGINBONUS_NOTIFICATION, everyday, loginDays, events, false);

    for (const char* line :
         {"[Contents][Debug] [Everyday LoginBonus]", "[Contents][Debug] Potion",
          "[Contents][Debug] LoginDayCount:5", "[Contents][Debug] IconID:12",
          "[Contents][Debug] [Event LoginBonus]", "[Contents][Debug] Description:Spring",
          "[Contents][Debug] BannerID:8", "Day:1, IconID:4, Contents:A, B", "Day:2, IconID:5, Contents:"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
    // The second event differs by its description, so finding "Summer" would mean that the log
    // went past the first event.
    EXPECT_FALSE(log.contains("Summer"));
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].kind, jqv::S_GMCL_LOGINBONUS_NOTIFICATION);
    EXPECT_EQ(dispatched[0].message, nullptr);
}

// The heading is written even for an empty event list, while the lines that describe an event need
// a first element.
TEST_F(ShopReceiversTest, LoginBonusWithoutEventsLogsOnlyTheEventHeading)
{
    receive(G::FUNCTION_ID_S_GMCL_LOGINBONUS_NOTIFICATION, GmClProto::t_EverydayBonusInfo(),
            GmClProto::t_LoginDaysBonusInfo(), GmClProto::t_arrEventLoginBonusInfo(), true);
    EXPECT_TRUE(log.contains("[Event LoginBonus]"));
    EXPECT_FALSE(log.contains("Description:"));
    EXPECT_FALSE(log.contains("A List of all bonues in the event:"));
}

// The fixture has switched the NetworkEventLog flag on, so the absent names cannot be explained by
// that flag being off.
TEST_F(ShopReceiversTest, IgnoredProceduresAreDecodedAndLeaveNoTrace)
{
    receive(G::FUNCTION_ID_C_GMCL_EXPAND_BANK_REQ_Response, GmClProto::e_GmClPaymentResult(0));
    receive(G::FUNCTION_ID_C_GMCL_ITEM_MOVE_REQ_Response, 0);
    receive(G::FUNCTION_ID_S_GMCL_WHAT_YOU_GET_FOR_THE_CODE, 0u, GmClProto::gift_descriptions());
    EXPECT_TRUE(dispatched.empty());
    EXPECT_FALSE(log.contains("C_GMCL_EXPAND_BANK_REQ_Response"));
    EXPECT_FALSE(log.contains("S_GMCL_WHAT_YOU_GET_FOR_THE_CODE"));
}

} // namespace
