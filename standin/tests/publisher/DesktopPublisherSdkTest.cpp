#include "standin/publisher/DesktopPublisherSdk.h"

#include "standin/java/JObject.h"
#include "standin/java/NativeEntries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using standin::JValue;
using standin::PublisherCallback;

constexpr const char* kGame = "com/zamvoly/sdk/ndk/QZMobileGamePlatform";

struct Report {
    PublisherCallback callback;
    JValue result;
    std::thread::id thread;
};

// The stand-in SDK over a fake Java side, its reports recorded from the entry table.
class DesktopPublisherSdkTest : public ::testing::Test {
protected:
    DesktopPublisherSdkTest()
    {
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->publisher = [this](PublisherCallback callback, const JValue& result) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_reports.push_back(Report{callback, result, std::this_thread::get_id()});
        };
        standin::NativeEntries::install(std::move(pEntries));
    }
    ~DesktopPublisherSdkTest() override
    {
        EXPECT_TRUE(m_java.mismatches().empty()) << m_java.mismatches().front();
        standin::NativeEntries::install(nullptr);
    }

    static standin::DesktopPublisherSdk::Settings held()
    {
        standin::DesktopPublisherSdk::Settings settings;
        settings.openId = "open";
        settings.accessToken = "token";
        settings.holdAnswers = true;
        return settings;
    }
    std::vector<Report> reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

    standin::FakeJavaCaller m_java;
    std::mutex m_mutex; // Guards m_reports.
    std::vector<Report> m_reports;
    standin::DesktopPublisherSdk m_sdk{m_java, held()};
};

TEST_F(DesktopPublisherSdkTest, ALoginIsAnsweredOnTheSdksThreadOnlyWhenReleased)
{
    m_java.callStatic(kGame, "login", "(ILjava/lang/String;)V", {JValue::integer(3), JValue::string("key")});
    EXPECT_TRUE(reports().empty()) << "never inside the call";
    m_sdk.deliverPending();
    const auto delivered = reports();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].callback, PublisherCallback::LoginNotify);
    EXPECT_EQ(delivered[0].thread, m_sdk.sdkThread());
    const auto pLogin = delivered[0].result.asObject();
    EXPECT_EQ(pLogin->classPath(), "com/zamvoly/sdk/ndk/LoginRet");
    EXPECT_EQ(pLogin->field("platform"), JValue::integer(3));
    EXPECT_EQ(pLogin->field("openId"), JValue::string("open"));
    ASSERT_EQ(pLogin->field("tokens").asList().size(), 1u);
    EXPECT_EQ(pLogin->field("tokens").asList()[0].asObject()->field("value"), JValue::string("token"));
}

TEST_F(DesktopPublisherSdkTest, TheLastLoginFillsThePassedRecordUntilLogout)
{
    const char* signature = "(Lcom/zamvoly/sdk/ndk/LoginRet;)Z";
    auto pRecord = std::make_shared<standin::JObject>("com/zamvoly/sdk/ndk/LoginRet");
    EXPECT_EQ(m_java.callStatic(kGame, "loadLastLoginInfo", signature, {JValue::object(pRecord)}).value,
              JValue::boolean(false));
    m_java.callStatic(kGame, "login", "(ILjava/lang/String;)V", {JValue::integer(1), JValue::string("key")});
    EXPECT_EQ(m_java.callStatic(kGame, "loadLastLoginInfo", signature, {JValue::object(pRecord)}).value,
              JValue::boolean(true));
    EXPECT_EQ(pRecord->field("platform"), JValue::integer(1));
    m_java.callStatic(kGame, "logout", "()Z", {});
    EXPECT_EQ(m_java.callStatic(kGame, "loadLastLoginInfo", signature, {JValue::object(pRecord)}).value,
              JValue::boolean(false));
    m_sdk.deliverPending();
}

TEST_F(DesktopPublisherSdkTest, APurchaseAnswersAsScriptedWithTheBuyersOpenId)
{
    standin::DesktopPublisherSdk::Purchase purchase;
    purchase.flag = 7003;
    purchase.rebateCardId = (std::int64_t{1} << 32) + 5;
    m_sdk.setPurchase(purchase);
    m_java.callStatic("com/quelda/pay/android/ndk/QZMobilePaymentPlatform", "processPayment",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                      {JValue::string("buyer"), JValue::string("t"), JValue::string("zh_TW"),
                       JValue::string("x"), JValue::integer(4658)});
    m_sdk.deliverPending();
    const auto delivered = reports();
    ASSERT_EQ(delivered.size(), 1u);
    const auto pPurchase = delivered[0].result.asObject();
    EXPECT_EQ(pPurchase->field("flag"), JValue::integer(7003));
    EXPECT_EQ(pPurchase->field("buyerId"), JValue::string("buyer"));
    EXPECT_EQ(pPurchase->field("transactionId"), JValue::string("desktop-transaction-1"));
    EXPECT_EQ(pPurchase->field("rebateCardId"), JValue::longInteger((std::int64_t{1} << 32) + 5));
}

// Unscripted, the payment screen sells what it was asked for: the product of the item name with its
// points, or the rebate card of the payment's arguments; anything else is a parameter error. The
// arguments of one payment do not carry over to the next.
TEST_F(DesktopPublisherSdkTest, AnUnscriptedPaymentSellsTheProductAskedFor)
{
    struct Case {
        const char* itemName;
        const char* rebateId;
        int flag;
        int appPoints;
        std::int64_t rebateCardId;
    };
    const Case cases[] = {
        {"魔晶石", nullptr, 0, 300, 0}, {"Diamonds", nullptr, 0, 300, 0}, {"", "12", 0, 0, 12},
        {"", "twelve", 7007, 0, 0},     {"", nullptr, 7007, 0, 0},        {"Gold", nullptr, 7007, 0, 0},
    };
    const char* payment = "com/quelda/pay/android/ndk/QZMobilePaymentPlatform";
    for (const Case& c : cases) {
        m_java.callStatic(payment, "initArgs", "()V", {});
        m_java.callStatic(payment, "addToMap", "(Ljava/lang/String;Ljava/lang/String;)V",
                          {JValue::string("serverId"), JValue::string("0")});
        if (c.rebateId) {
            m_java.callStatic(payment, "addToMap", "(Ljava/lang/String;Ljava/lang/String;)V",
                              {JValue::string("rebateId"), JValue::string(c.rebateId)});
        }
        m_java.callStatic(payment, "processPayment",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                          {JValue::string("buyer"), JValue::string("t"), JValue::string("zh_TW"),
                           JValue::string(c.itemName), JValue::integer(4658)});
    }
    m_sdk.deliverPending();
    const auto delivered = reports();
    ASSERT_EQ(delivered.size(), std::size(cases));
    for (std::size_t i = 0; i < delivered.size(); ++i) {
        const Case& c = cases[i];
        const auto pPurchase = delivered[i].result.asObject();
        EXPECT_EQ(pPurchase->field("flag"), JValue::integer(c.flag)) << c.itemName;
        EXPECT_EQ(pPurchase->field("appPoints"), JValue::integer(c.appPoints)) << c.itemName;
        EXPECT_EQ(pPurchase->field("rebateCardId"), JValue::longInteger(c.rebateCardId)) << c.itemName;
        EXPECT_EQ(pPurchase->field("name"), JValue::string(c.flag == 0 ? c.itemName : "")) << c.itemName;
    }
}

TEST_F(DesktopPublisherSdkTest, TheEnvironmentIsKeptPerPlatform)
{
    m_java.callStatic(kGame, "setEnvironment", "(I)V", {JValue::integer(1)});
    m_java.callStatic("com/quelda/pay/android/ndk/QZMobilePaymentPlatform", "setEnvironment", "(I)V",
                      {JValue::integer(0)});
    EXPECT_EQ(m_sdk.environments(), std::make_pair(1, 0));
    EXPECT_EQ(m_java.callStatic(kGame, "getEnvironment", "()I", {}).value, JValue::integer(1));
}

} // namespace
