// The monthly cards' redeem records and card list: their stored and answered forms, and how the
// in-app purchase singleton keeps them in the account's storage.
#include "../system/LogCapture.h"

#include "billing/BillingLimits.h"
#include "billing/InAppPurchase.h"
#include "billing/RebateCardListText.h"
#include "billing/RedeemRecordText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/testing/Harness.h"
#include "testing/files/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using jqv::billing::InAppPurchase;
using jqv::billing::RebateCardDataObject;
using jqv::billing::RedeemSaveDataObject;

// Both captures in this file are built with these options, so the billing lines the tests look for
// have to pass the "console" level.
jqv::log::LogOptions debugLines()
{
    jqv::log::LogOptions options;
    options.filterLogLevel = "console";
    return options;
}

TEST(RebateCardListTextTest, ReadsEveryMemberAndLeavesTheListAloneForABodyThatIsNotJson)
{
    // The first card leaves out its Apple product and its purchase reward, which then read as ""
    // and 0. The second gives an id far beyond an int, a number for a name and a text for a
    // number. A bad member costs only its own value: the card stays in the list and its reward of
    // -5 is read.
    std::vector<RebateCardDataObject> cards;
    ASSERT_TRUE(jqv::billing::RebateCardListText::parse(
        R"({"rebate_card_products":[{"description":"d","display_currency":"NT$","display_price":"150",
            "google_product_id":"g","id":101,"name":"Card","period_day":30,"point_per_day":10},
            {"id":1e300,"name":7,"point_per_day":"3","purchase_reward":-5}]})",
        cards));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].appleProductId, "");
    EXPECT_EQ(cards[0].purchaseReward, 0);
    EXPECT_EQ(cards[0].displayCurrency + cards[0].displayPrice, "NT$150");
    EXPECT_EQ(cards[0].id, 101);
    EXPECT_EQ(cards[0].periodDay, 30);
    EXPECT_EQ(cards[0].pointPerDay, 10);
    // Out of range or of the wrong type reads 0 or "".
    EXPECT_EQ(cards[1].id, 0);
    EXPECT_EQ(cards[1].name, "");
    EXPECT_EQ(cards[1].pointPerDay, 0);
    EXPECT_EQ(cards[1].purchaseReward, -5);

    // The same two-card list goes through both calls. Text that is not JSON returns false and
    // keeps the 2 cards, while valid JSON without the product key returns true and empties the
    // list.
    EXPECT_FALSE(jqv::billing::RebateCardListText::parse("<html>", cards));
    EXPECT_EQ(cards.size(), 2u);
    EXPECT_TRUE(jqv::billing::RebateCardListText::parse(R"({"other":[]})", cards));
    EXPECT_TRUE(cards.empty());
}

TEST(RebateCardListTextTest, KeepsAtMostTheCapOfCards)
{
    // Builds ids 0 to 59 with a comma before each but the first. The closing brackets are added at
    // the call.
    std::string body = R"({"rebate_card_products":[)";
    for (int i = 0; i < 60; ++i) {
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + "}";
    }
    std::vector<RebateCardDataObject> cards;
    // The capture has to exist before the parse, which logs the overflow: 60 cards less the cap of
    // 50 gives the 10 in the line.
    LogCapture log{debugLines()};
    ASSERT_TRUE(jqv::billing::RebateCardListText::parse(body + "]}", cards));
    EXPECT_EQ(cards.size(), jqv::billing::kMaxRebateCards);
    EXPECT_TRUE(log.contains("rebate_card: 10 cards beyond 50 ignored"));
}

TEST(RedeemRecordTextTest, StoredTextsReadAsTheirRecords)
{
    // `json` is the value expected from parse and `ids` the card ids of the records it leaves, in
    // their order.
    struct Case {
        const char* text;
        bool json;
        std::vector<int> ids;
    };
    // Two records of one card are both kept. An element that is no object, such as the 7, still
    // yields a record, with id 0. A JSON object in place of the array counts as readable and gives
    // no records, while the empty text and the lone bracket return false.
    const Case cases[] = {
        {R"([{"last_at":1,"rebate_id":5,"remaining_days":9},{"rebate_id":5}])", true, {5, 5}},
        {R"([7,{"rebate_id":"3","remaining_days":1e40}])", true, {0, 0}},
        {R"({"rebate_id":5})", true, {}},
        {"", false, {}},
        {"[", false, {}},
    };
    for (const Case& c : cases) {
        // The list starts with one record, so the cases that expect no ids show that parse drops
        // the old content even when it returns false. The card list's parse keeps it instead.
        std::vector<RedeemSaveDataObject> records{{1, 2, 3}};
        EXPECT_EQ(jqv::billing::RedeemRecordText::parse(c.text, records), c.json) << c.text;
        std::vector<int> ids;
        for (const RedeemSaveDataObject& record : records) {
            ids.push_back(record.rebateId);
            EXPECT_EQ(record.remainingDays, c.ids.empty() ? 0 : record.remainingDays) << c.text;
        }
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

class RedeemRecordsTest : public ::testing::Test {
protected:
    // The clock is set in milliseconds, so records made by a redeem carry 1700000000 seconds as
    // their time. The accessor gets its directory before it is initialized, and the account is
    // loaded last.
    RedeemRecordsTest()
    {
        m_harness.clock().setWallClock(1700000000LL * 1000);
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
    }
    // The singleton goes before the storage it saves to. The temporary directory is a member and
    // so outlives both calls.
    ~RedeemRecordsTest() override
    {
        InAppPurchase::destroyInstance();
        jqv::LocalStorageUserAccessor::terminate();
    }

    static std::string stored()
    {
        std::string text;
        jqv::LocalStorageUserAccessor::get(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, text);
        return text;
    }

    // Reads the file itself instead of asking the accessor, which shows that a save reached the
    // disk. A file that cannot be opened gives an empty text.
    std::string fileText() const
    {
        std::ifstream in(jqv::LocalStorageUserAccessor::createFilePath(jqv::kAccountPurchaseRedeem));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static QZ::RedeemRet answerOf(std::vector<QZ::RedeemItem> items)
    {
        QZ::RedeemRet answer;
        answer.redeemItems = std::move(items);
        return answer;
    }

    engine::testing::Harness m_harness;
    LogCapture m_log{debugLines()};
    testkit::TemporaryDirectory m_data{"redeem-records"};
};

TEST_F(RedeemRecordsTest, ARedeemUpdatesTheKnownCardAppendsTheNewOneAndSavesAtOnce)
{
    // The stored record has to be in place before the restore, which fills the singleton's list
    // from it.
    jqv::LocalStorageUserAccessor::set(jqv::kAccountPurchaseRedeem, {"rebateCardId"},
                                       std::string(R"([{"last_at":5,"rebate_id":5,"remaining_days":20}])"));
    InAppPurchase& purchase = *InAppPurchase::getInstance();
    purchase.restoreRedeemSaveData();
    EXPECT_TRUE(m_log.contains("restoreSaveData:Success"));
    EXPECT_TRUE(m_log.contains("array count = 1"));
    EXPECT_TRUE(m_log.contains("val1 = 5, val2 = 20, val3 = 5"));

    // Card 5 is known and keeps its first place, though the answer names it second; its days go
    // from 20 to 19. Card 3 is new and goes to the end. The 30 of each item is not stored, and
    // both records get the clock's time.
    purchase.createRedeemSaveData(answerOf({{3, 30, 29}, {5, 30, 19}}));
    const std::string expected = R"([{"last_at": 1700000000, "rebate_id": 5, "remaining_days": 19}, )"
                                 R"({"last_at": 1700000000, "rebate_id": 3, "remaining_days": 29}])";
    EXPECT_EQ(stored(), expected);
    EXPECT_THAT(fileText(), ::testing::HasSubstr("rebateCardId"));
    EXPECT_TRUE(m_log.contains("arrayString = " + expected));
    ASSERT_NE(purchase.findRedeemData(3), nullptr);
    EXPECT_EQ(purchase.findRedeemData(3)->remainingDays, 29);
    EXPECT_EQ(purchase.findRedeemData(7), nullptr);
    EXPECT_EQ(purchase.findRebateCardData(7), nullptr);

    // Read back as it was written.
    purchase.restoreRedeemSaveData();
    ASSERT_EQ(purchase.getRedeemDataList().size(), 2u);
    // Index 1 is card 3, the appended one, whose time survives the way through the stored text.
    EXPECT_EQ(purchase.getRedeemDataList()[1].lastAt, 1700000000);

    // An answer without items changes nothing.
    purchase.createRedeemSaveData(answerOf({}));
    EXPECT_EQ(stored(), expected);
}

TEST_F(RedeemRecordsTest, NothingStoredLogsTheFailureTwiceAndLeavesTheListEmpty)
{
    InAppPurchase& purchase = *InAppPurchase::getInstance();
    purchase.restoreRedeemSaveData();
    // The lines are counted because a plain search could not tell one failure from two.
    int failures = 0;
    for (const std::string& line : m_log.lines()) {
        failures += line.find("restoreSaveData:Failure") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(purchase.getRedeemDataList().empty());
    // The next redeem starts the list from its own items.
    purchase.createRedeemSaveData(answerOf({{101, 30, 29}}));
    EXPECT_EQ(stored(), R"([{"last_at": 1700000000, "rebate_id": 101, "remaining_days": 29}])");
}

} // namespace
