/*
 * Builds the Java records the publisher SDK would report, sends them through the support classes'
 * conversions and checks both what an observer receives and what is logged. The fixture registers
 * its observer on a glue of its own before a test body starts, and captures the log in a vector.
 * Platform records go through dispatch(), which picks the conversion by callback kind, while the
 * payment lists call their conversion directly. Delivery happens inside the call, so the tests
 * read the observer straight afterwards.
 */
#include "../../publisher_sdk/RecordingObserver.h"

#include "platform/android/publisher_sdk/QZPayPlatformSupport.h"
#include "platform/android/publisher_sdk/QZPlatform.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"

#include "engine/log/Log.h"
#include "standin/java/JObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using standin::JObject;
using standin::JValue;
using standin::PublisherCallback;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

JValue object(std::shared_ptr<JObject> pObject)
{
    return JValue::object(std::move(pObject));
}

// The name is the bare class name, appended to the SDK's package path in slash form. The record
// starts without fields, so a test decides which are set, null or absent.
std::shared_ptr<JObject> made(const char* name)
{
    return std::make_shared<JObject>(std::string("com/zamvoly/sdk/ndk/") + name);
}

// The card id is stored as a Java long because one case passes a value beyond 32 bits. The flag of
// 0 and the 100 points stay fixed, so only the card varies between cases.
JValue purchase(std::int64_t rebateCardId, int remainingDays)
{
    auto pPurchase = made("PurchaseRet");
    pPurchase->set("flag", JValue::integer(0))
        .set("transactionId", JValue::string("transaction-0001"))
        .set("appPoints", JValue::integer(100))
        .set("rebateCardId", JValue::longInteger(rebateCardId))
        .set("remainingDays", JValue::integer(remainingDays));
    return object(pPurchase);
}

// The support classes' conversions, delivered to a glue of their own with one observer.
class QZPlatformSupportTest : public ::testing::Test {
protected:
    QZPlatformSupportTest()
    {
        engine::setLogSink([this](const std::string& line) { m_lines.push_back(line); });
        m_glue.QZSetObserver(&m_observer);
    }
    // The sink captures this and writes to m_lines, so it has to be removed here, before the
    // members are destroyed.
    ~QZPlatformSupportTest() override { engine::setLogSink(nullptr); }

    void report(PublisherCallback callback, const JValue& result)
    {
        QZ::QZPlatformSupport::dispatch(m_glue, callback, result);
    }

    QZ::QZPlatform m_glue;
    RecordingObserver m_observer;
    std::vector<std::string> m_lines;
};

TEST_F(QZPlatformSupportTest, ALoginWithoutTokensIsStillHandedOver)
{
    auto pLogin = made("LoginRet");
    pLogin->set("platform", JValue::integer(1))
        .set("flag", JValue::integer(0))
        .set("tokens", JValue::list({}));
    report(PublisherCallback::LoginNotify, object(pLogin));
    // An assertion that stops the test, because the next lines index the first login.
    ASSERT_THAT(m_observer.calls(), ElementsAre("OnLoginNotify"));
    EXPECT_TRUE(m_observer.logins()[0].tokens.empty());
    EXPECT_EQ(m_observer.logins()[0].platform, 1);
    // The open id was a null reference: an empty text and no field line.
    EXPECT_EQ(m_observer.logins()[0].openId, "");
    for (const std::string& line : m_lines) {
        EXPECT_THAT(line, Not(HasSubstr("FieldValue")));
    }
    EXPECT_THAT(m_lines, Contains("[7][zamvoly-sdk-external] QZPlatformSupport::_OnLoginNotify"));
}

TEST_F(QZPlatformSupportTest, ARebateCardBoughtWithThePointsIsReportedAfterThePurchase)
{
    // A card id of 0 yields the purchase alone; another id adds a rebate report after it. The
    // delivered id keeps the low 32 bits of the Java long: (1 << 32) + 5 is 4294967301 and arrives
    // as 5.
    const struct {
        std::int64_t rebateCardId;
        std::vector<std::string> calls;
        std::uint32_t delivered;
    } cases[] = {
        {0, {"OnPurchaseNotify"}, 0},
        {5, {"OnPurchaseNotify", "OnRebatePurchaseNotify"}, 5},
        {(std::int64_t{1} << 32) + 5, {"OnPurchaseNotify", "OnRebatePurchaseNotify"}, 5},
    };
    for (const auto& c : cases) {
        // A new observer and glue for each row keep the counts of one valid; the fixture's pair
        // would add up over the rows. That is also why dispatch() is called here without report().
        RecordingObserver observer;
        QZ::QZPlatform glue;
        glue.QZSetObserver(&observer);
        QZ::QZPlatformSupport::dispatch(glue, PublisherCallback::PurchaseNotify,
                                        purchase(c.rebateCardId, 30));
        EXPECT_EQ(observer.calls(), c.calls) << c.rebateCardId;
        ASSERT_EQ(observer.m_purchases.size(), 1u);
        EXPECT_EQ(observer.m_purchases[0].rebateCardId, c.delivered);
        EXPECT_EQ(observer.m_purchases[0].appPoints, 100);
        if (c.delivered != 0) {
            ASSERT_EQ(observer.m_rebatePurchases.size(), 1u);
            // Both rows with a card narrow to 5, so the expected id can be a constant.
            EXPECT_EQ(observer.m_rebatePurchases[0].rebateCardId, 5u);
            EXPECT_EQ(observer.m_rebatePurchases[0].remainingDays, 30);
        }
    }
}

TEST_F(QZPlatformSupportTest, AFailedFacebookResultArrivesWithEmptyTexts)
{
    // The texts are filled in on purpose. With flag 1 they must still arrive empty, which shows
    // that the conversion withholds them and not that Java had none.
    auto pInfo = made("FacebookInfo");
    pInfo->set("flag", JValue::integer(1))
        .set("userId", JValue::string("u"))
        .set("name", JValue::string("n"))
        .set("userName", JValue::string("un"));
    report(PublisherCallback::FacebookInfoNotify, object(pInfo));
    ASSERT_EQ(m_observer.m_facebook.size(), 1u);
    EXPECT_EQ(m_observer.m_facebook[0].userId, "");
    EXPECT_EQ(m_observer.m_facebook[0].userName, "");
    EXPECT_EQ(m_observer.m_facebook[0].name, "");
    EXPECT_THAT(m_lines,
                Contains("[7][zamvoly-sdk-external] QZPlatformSupport::OnFacebookInfoNotify Failed"));
}

TEST_F(QZPlatformSupportTest, AGroupWithoutIdsAndANullGroupAreLeftOut)
{
    // Three list elements go in and one group comes out. The first group loses its null id and
    // keeps "a", the null element is skipped, and the last group is dropped because its id list is
    // null.
    auto pFirst = made("FriendGroup");
    pFirst->set("platform", JValue::integer(1))
        .set("ids", JValue::list({JValue::string("a"), JValue::null()}));
    auto pSecond = made("FriendGroup");
    pSecond->set("platform", JValue::integer(3)).set("ids", JValue::null());
    auto pGroups = made("FriendGroupsRet");
    pGroups->set("flag", JValue::integer(0))
        .set("groups", JValue::list({object(pFirst), JValue::null(), object(pSecond)}));
    report(PublisherCallback::ReceiveFriendGroups, object(pGroups));
    ASSERT_EQ(m_observer.m_groups.size(), 1u);
    ASSERT_EQ(m_observer.m_groups[0].groups.size(), 1u);
    EXPECT_THAT(m_observer.m_groups[0].groups[0].ids, ElementsAre("a"));
    // The logged length counts the Java list as it came, null element included, so it is 3
    // although one group is delivered.
    EXPECT_THAT(
        m_lines,
        Contains(
            "[7][zamvoly-sdk-external] QZPlatformSupport::OnReceiveFriendGroups flag 0, group length 3"));
}

TEST_F(QZPlatformSupportTest, TheFriendIdReportsCrossOverAndTheGroupsDoNot)
{
    auto pIds = made("FriendIDsRet");
    pIds->set("flag", JValue::integer(0)).set("ids", JValue::list({JValue::string("friend-open-id-1")}));
    // The same record is used twice, so the callback kind alone decides the target:
    // ReceiveFriendIDs ends in OnReceiveAppFriendIDs and ReceiveAppFriendIDs in
    // OnReceiveFriendIDs. The group report keeps its name, and a null record still reaches the
    // observer.
    report(PublisherCallback::ReceiveFriendIDs, object(pIds));
    report(PublisherCallback::ReceiveAppFriendIDs, object(pIds));
    report(PublisherCallback::ReceiveAppFriendGroups, JValue::null());
    EXPECT_THAT(m_observer.calls(),
                ElementsAre("OnReceiveAppFriendIDs", "OnReceiveFriendIDs", "OnReceiveAppFriendGroups"));
    // Just the last four characters of an id are logged: "friend-open-id-1" becomes "****id-1".
    EXPECT_THAT(m_lines,
                Contains("[7][zamvoly-sdk-external] QZPlatformSupport::OnReceiveFriendIDs ****id-1"));
}

TEST_F(QZPlatformSupportTest, APaymentListThatCannotBeReadHandsNothingOver)
{
    auto pRedeem = made("RedeemRet");
    // redeemItems is not set at all here, which differs from a field holding null: the absent
    // field stops the delivery, whereas the null one below is delivered as an empty list.
    pRedeem->set("flag", JValue::integer(0));
    QZ::QZPayPlatformSupport::OnRedeemNotify(m_glue, object(pRedeem));
    EXPECT_TRUE(m_observer.calls().empty());

    pRedeem->set("redeemItems", JValue::null());
    QZ::QZPayPlatformSupport::OnRedeemNotify(m_glue, object(pRedeem));
    auto pIds = made("RebateIDsRet");
    pIds->set("flag", JValue::integer(2)).set("ids", JValue::null());
    QZ::QZPayPlatformSupport::OnGetRebateIdList(m_glue, object(pIds));
    // A non-zero flag does not hold the ids back. They narrow like the card id above, so 7 stays 7
    // and 4294967301 becomes 5.
    pIds->set("ids", JValue::longArray({7, (std::int64_t{1} << 32) + 5}));
    QZ::QZPayPlatformSupport::OnGetRebateIdList(m_glue, object(pIds));
    // Four conversions ran but three calls are recorded, since the first redeem record handed
    // nothing over.
    EXPECT_THAT(m_observer.calls(), ElementsAre("OnRedeemNotify", "OnGetRebateIdList", "OnGetRebateIdList"));
    EXPECT_TRUE(m_observer.m_redeems[0].redeemItems.empty());
    EXPECT_TRUE(m_observer.m_rebateIds[0].ids.empty());
    EXPECT_THAT(m_observer.m_rebateIds[1].ids, ElementsAre(7u, 5u));
}

TEST_F(QZPlatformSupportTest, AWakeUpCarriesTheSendersOpenIdAsItsExtra)
{
    auto pWakeUp = made("WakeUpRet");
    // The observer's record carries the sender as a key and value pair, so the Java field
    // fromOpenId is looked for under the key "from_open_id".
    pWakeUp->set("flag", JValue::integer(0)).set("fromOpenId", JValue::string("sender-open-id"));
    report(PublisherCallback::WakeupNotify, object(pWakeUp));
    ASSERT_EQ(m_observer.m_wakeUps.size(), 1u);
    ASSERT_EQ(m_observer.m_wakeUps[0].extras.size(), 1u);
    EXPECT_EQ(m_observer.m_wakeUps[0].extras[0].key, "from_open_id");
    EXPECT_EQ(m_observer.m_wakeUps[0].extras[0].value, "sender-open-id");
    for (const std::string& line : m_lines) {
        EXPECT_THAT(line, Not(HasSubstr("sender-open-id")));
    }
}

} // namespace
