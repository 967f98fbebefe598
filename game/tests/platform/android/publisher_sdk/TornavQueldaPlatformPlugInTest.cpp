#include "../../publisher_sdk/PublisherFixture.h"

#include "platform/android/publisher_sdk/TornavQueldaPlatformPlugIn.h"

#include "engine/time/ManualClock.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using standin::JValue;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const std::chrono::milliseconds kDeadline(20000);

TornavQPP::TornavQueldaPlatformPlugIn& plugIn()
{
    return TornavQPP::TornavQueldaPlatformPlugIn::getInstance();
}

std::vector<std::pair<std::string, std::string>> pairsSent(const standin::FakeJavaCaller& java)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& call : java.callsOf("addToMap")) {
        pairs.emplace_back(call.arguments[0].asString(), call.arguments[1].asString());
    }
    return pairs;
}

class TornavQueldaPlatformPlugInTest : public PublisherFixture {};

TEST_F(TornavQueldaPlatformPlugInTest, ALoginResultReachesItsCallbackOnTheMainThread)
{
    std::optional<QZ::LoginRet> answered;
    bool onMainThread = false;
    plugIn().login(QZ::kPlatformQuelda, [&](QZ::LoginRet& login) {
        answered = login;
        onMainThread = isMainThread();
    });
    deliver();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(answered->flag, 0);
    EXPECT_EQ(answered->openId, kOpenId);
    ASSERT_EQ(answered->tokens.size(), 1u);
    EXPECT_EQ(answered->tokens[0].value, kAccessToken);
    EXPECT_EQ(plugIn().isLogin(), 1);
    EXPECT_EQ(plugIn().getLoginRetFlag(), 0);
    EXPECT_EQ(plugIn().getOpenID(), kOpenId);
    EXPECT_EQ(plugIn().getAccessToken(), kAccessToken);
    QZ::TokenRet token;
    EXPECT_TRUE(plugIn().getTokenRet(token));
    EXPECT_EQ(token.value, kAccessToken);
    // The application key: 64 lowercase hexadecimal characters.
    const auto arguments = m_pJava->callsOf("login")[0].arguments;
    EXPECT_EQ(arguments[0], JValue::integer(1));
    EXPECT_THAT(arguments[1].asString(), ::testing::MatchesRegex("[0-9a-f]{64}"));
}

TEST_F(TornavQueldaPlatformPlugInTest, AGuestLoginSendsNothingAndItsCallbackWaitsForTheNextLogin)
{
    int answers = 0;
    plugIn().login(QZ::kPlatformGuest, [&](QZ::LoginRet&) { ++answers; });
    deliver();
    EXPECT_TRUE(m_pJava->callsOf("login").empty());
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(m_log.contains("[3][zamvoly-sdk-external] Tornav:login error ! unknown platform."));
    plugIn().login(QZ::kPlatformFacebook);
    deliver();
    EXPECT_EQ(answers, 1);
}

TEST_F(TornavQueldaPlatformPlugInTest, TheLoginQueriesFollowTheSavedLogin)
{
    EXPECT_EQ(plugIn().isLogin(), 0) << "no login yet";
    EXPECT_EQ(plugIn().getLoginRetFlag(), -1);
    EXPECT_EQ(plugIn().getOpenID(), "");
    EXPECT_EQ(plugIn().getAccessToken(), "");

    logIn(QZ::kPlatformFacebook);
    EXPECT_EQ(plugIn().isLogin(), 3);

    m_sdk.setLoginFlag(2002);
    logIn(QZ::kPlatformQuelda);
    EXPECT_EQ(plugIn().isLogin(), 0);
    EXPECT_EQ(plugIn().getLoginRetFlag(), 2002);
    EXPECT_EQ(plugIn().getAccessToken(), "");
    QZ::TokenRet token;
    EXPECT_FALSE(plugIn().getTokenRet(token));
}

TEST_F(TornavQueldaPlatformPlugInTest, TheTokenCheckHandsOnEveryAnswerOfTheWebApi)
{
    EXPECT_FALSE(plugIn().isLoginTokenValid([](int, const std::string&) {})) << "no login, no request";
    EXPECT_FALSE(plugIn().isTokenCheckDone());
    logIn();
    // A 204 answer has no body.
    const struct {
        int status;
        const char* body;
        const char* line;
    } cases[] = {
        {204, "", "[3][zamvoly-sdk-external] Tornav isLoginTokenValid callback 正常終了"},
        {500, "{\"result\":1}", "[3][zamvoly-sdk-external] Tornav isLoginTokenValid callback エラー: 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        m_web.answer("/quelda", answerOf(c.status, c.body));
        std::optional<std::pair<int, std::string>> answered;
        bool onMainThread = false;
        ASSERT_TRUE(plugIn().isLoginTokenValid([&](int status, const std::string& body) {
            answered.emplace(status, body);
            onMainThread = isMainThread();
        }));
        EXPECT_FALSE(plugIn().isTokenCheckDone());
        ASSERT_TRUE(m_harness.runUntil([&] { return answered.has_value(); }, 1000000, kDeadline));
        EXPECT_EQ(answered->first, c.status);
        EXPECT_EQ(answered->second, c.body);
        EXPECT_TRUE(onMainThread);
        EXPECT_TRUE(plugIn().isTokenCheckDone());
        EXPECT_TRUE(m_log.contains(c.line));
    }
    const auto requests = m_web.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path(), "/quelda");
    EXPECT_EQ(requests[0].body, std::string("tokenValue=") + kAccessToken);
}

TEST_F(TornavQueldaPlatformPlugInTest, APaymentSendsTheGamesPairsAndTheLatestCallbackGetsTheResult)
{
    logIn();
    standin::DesktopPublisherSdk::Purchase purchase;
    purchase.appPoints = 120;
    m_sdk.setPurchase(purchase);
    int first = 0;
    int second = 0;
    plugIn().requestProductBuy([&](QZ::PurchaseRet&) { ++first; }, 7);
    EXPECT_TRUE(m_log.contains("[3][zamvoly-sdk-external] Tornav:serverId:7"));
    EXPECT_THAT(pairsSent(*m_pJava),
                ElementsAre(std::make_pair("serverId", "0"), std::make_pair("roleId", "0"),
                            std::make_pair("platform", "1")));
    EXPECT_THAT(m_pJava->callsOf("processPayment")[0].arguments,
                ElementsAre(JValue::string(kOpenId), JValue::string(kAccessToken), JValue::string("zh_TW"),
                            JValue::string("魔晶石"), JValue::integer(4658)));
    std::optional<QZ::PurchaseRet> answered;
    bool onMainThread = false;
    plugIn().requestProductBuy([&](QZ::PurchaseRet& ret) {
        ++second;
        answered = ret;
        onMainThread = isMainThread();
    });
    deliver();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2) << "both results reach the callback set last";
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(answered->appPoints, 120);
    EXPECT_TRUE(m_log.contains("[7][zamvoly-sdk-external] GlobalCallback: Transaction is successful"));
}

TEST_F(TornavQueldaPlatformPlugInTest, APaymentWithoutAGameCallbackIsReportedByThePlugInAlone)
{
    const std::string calling =
        "[3][zamvoly-sdk-external] Tornav:buyResultCallBackWithPurchaseRet calling!!!!";
    const struct {
        int transactionStatus;
        std::vector<std::string> statusLines;
    } cases[] = {
        {0,
         {"[7][zamvoly-sdk-external] OnPurchaseNotify: transactionId:****0042 appPoints:80 buyerId "
          "****uyer"}},
        {6006,
         {"[7][zamvoly-sdk-external] OnPurchaseNotify: Error Encountered:: exceptionMessage closed",
          "[7][zamvoly-sdk-external] OnPurchaseNotify: errorCode 31"}},
    };
    logIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transactionStatus);
        standin::DesktopPublisherSdk::Purchase purchase;
        purchase.transactionStatus = c.transactionStatus;
        purchase.appPoints = 80;
        purchase.transactionId = "tx-0042";
        purchase.buyerId = "the-buyer";
        purchase.errorCode = 31;
        purchase.exceptionMessage = "closed";
        m_sdk.setPurchase(purchase);
        int gamePurchases = 0;
        plugIn().requestProductBuy([&](QZ::PurchaseRet&) { ++gamePurchases; }, 0);
        deliver();
        ASSERT_EQ(gamePurchases, 1);
        m_log.clear();

        plugIn().requestProductBuy();
        deliver();
        EXPECT_EQ(gamePurchases, 1) << "the earlier request's callback gets no later result";
        EXPECT_EQ(m_pJava->callsOf("processPayment").back().arguments[3], JValue::string("Diamonds"));
        // The plug-in's report, then the same status lines from the glue's own report after it.
        std::vector<std::string> expected{calling};
        expected.insert(expected.end(), c.statusLines.begin(), c.statusLines.end());
        expected.insert(expected.end(), c.statusLines.begin(), c.statusLines.end());
        std::vector<std::string> reported;
        for (const std::string& line : m_log.lines()) {
            if (line.find("Tornav:buyResult") != std::string::npos ||
                line.find("OnPurchaseNotify:") != std::string::npos) {
                reported.push_back(line.substr(line.find('[')));
            }
        }
        EXPECT_EQ(reported, expected);
    }
}

TEST_F(TornavQueldaPlatformPlugInTest, ARebateCardPurchaseReportsTheCardToItsOwnCallback)
{
    logIn();
    standin::DesktopPublisherSdk::Purchase purchase;
    purchase.rebateCardId = 12;
    purchase.remainingDays = 30;
    m_sdk.setPurchase(purchase);
    std::optional<QZ::RebatePurchaseRet> card;
    int purchases = 0;
    plugIn().requestProductBuy([&](QZ::PurchaseRet&) { ++purchases; },
                               [&](QZ::RebatePurchaseRet& ret) { card = ret; }, 12);
    EXPECT_THAT(pairsSent(*m_pJava),
                ElementsAre(std::make_pair("serverId", "0"), std::make_pair("roleId", "0"),
                            std::make_pair("platform", "1"), std::make_pair("rebateId", "12")));
    EXPECT_EQ(m_pJava->callsOf("processPayment")[0].arguments[3], JValue::string(""));
    deliver();
    EXPECT_EQ(purchases, 1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->rebateCardId, 12u);
    EXPECT_EQ(card->remainingDays, 30);
}

TEST_F(TornavQueldaPlatformPlugInTest, APaymentWithoutALoginTokenAsksNothingOfThePlatform)
{
    int purchases = 0;
    plugIn().requestProductBuy([&](QZ::PurchaseRet&) { ++purchases; });
    deliver();
    EXPECT_TRUE(m_pJava->callsOf("processPayment").empty());
    EXPECT_EQ(purchases, 0);
}

TEST_F(TornavQueldaPlatformPlugInTest, RedeemedItemsAreLoggedOnlyForAWaitingCallback)
{
    plugIn().redeem(5);
    deliver();
    EXPECT_TRUE(m_log.contains("[7][zamvoly-sdk-external] OnRedeemNotify flag 0"));
    EXPECT_TRUE(m_log.contains("[7][zamvoly-sdk-external] redeemItems is empty!"));
    EXPECT_FALSE(m_log.contains("Tornav: redeemItem"));

    m_sdk.setRedeem(0, {{(std::int64_t{1} << 32) + 9, 300, 20}});
    std::optional<QZ::RedeemRet> redeemed;
    plugIn().redeem(9, [&](const QZ::RedeemRet& ret) { redeemed = ret; });
    deliver();
    ASSERT_TRUE(redeemed);
    ASSERT_EQ(redeemed->redeemItems.size(), 1u);
    EXPECT_EQ(redeemed->redeemItems[0].rebateId, 9u);
    EXPECT_EQ(redeemed->redeemItems[0].appPoints, 300);
    EXPECT_TRUE(m_log.contains("[3][Tornav: redeemItem] appPoints = 300"));
    EXPECT_THAT(m_pJava->callsOf("redeem").back().arguments,
                ElementsAre(JValue::integer(0), JValue::integer(0), JValue::integer(9)));
}

TEST_F(TornavQueldaPlatformPlugInTest, ALocalNotificationFiresItsDelayAfterTheWallClocksNow)
{
    const std::int64_t now = m_harness.clock().wallMicroseconds() / 1000000;
    plugIn().pushScheduleLocal(60, "m", 3);
    EXPECT_THAT(m_pJava->callsOf("__QZPushScheduleLocal")[0].arguments,
                ElementsAre(JValue::longInteger(now + 60), JValue::string("m"), JValue::string("Kelvaro"),
                            JValue::integer(3)));
}

TEST_F(TornavQueldaPlatformPlugInTest, PushRegistrationNamesTheLoggedInAccount)
{
    plugIn().pushRegister();
    EXPECT_TRUE(m_pJava->callsOf("__QZPushRegister").size() == 1u) << "no login: set-up only";
    logIn();
    plugIn().pushRegister();
    plugIn().pushUnRegister();
    const auto calls = m_pJava->callsOf("__QZPushRegister");
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_THAT(calls[2].arguments, ElementsAre(JValue::string(kOpenId), JValue::string("Kelvaro")));
    EXPECT_THAT(calls[4].arguments, ElementsAre(JValue::null(), JValue::string("Kelvaro")));
}

} // namespace
