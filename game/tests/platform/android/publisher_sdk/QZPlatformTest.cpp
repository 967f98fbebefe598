/*
 * Runs the native glue against a fake Java side and checks both directions. Results pushed into
 * the glue are kept, delivered or dropped depending on their kind and on whether an observer is
 * registered; calls made by the game must reach the right Java class with the right signature and
 * argument order. The fixture defines the classes and methods first, a test then attaches them
 * with setVM() or init(), and the destructor fails the test if the fake recorded a mismatch. Log
 * lines are gathered under a mutex because one test feeds logins from a second thread.
 */
#include "../../publisher_sdk/RecordingObserver.h"

#include "platform/android/publisher_sdk/QZPlatform.h"

#include "engine/log/Log.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using standin::JValue;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kGame = "com/zamvoly/sdk/ndk/QZMobileGamePlatform";
constexpr const char* kPayment = "com/quelda/pay/android/ndk/QZMobilePaymentPlatform";
constexpr const char* kPlatform = "com/zamvoly/sdk/QZPlatform";
constexpr const char* kLoginRecord = "com/zamvoly/sdk/ndk/LoginRet";

// Makes a login with a single token whose type is 1 and whose expiration is 99. The flag keeps the
// record's default unless a test changes it.
QZ::LoginRet loginOf(int platform, const std::string& openId, const std::string& token)
{
    QZ::LoginRet login;
    login.platform = platform;
    login.openId = openId;
    login.tokens.push_back(QZ::TokenRet{1, token, 99});
    return login;
}

// A glue of its own over a Java side with the SDK's classes, the Android log captured.
class QZPlatformTest : public ::testing::Test {
protected:
    QZPlatformTest()
    {
        // The glue can log from the thread that delivers a login while the test thread logs too,
        // hence the lock around the push.
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
        // All four classes must exist before setVM() runs, as one that cannot be found makes the
        // lookup fail. The login record needs no method here, just its class.
        for (const char* classPath : {kGame, kPayment, kPlatform, kLoginRecord}) {
            m_pJava->defineClass(classPath);
        }
        // The signatures are in JNI notation: "(ILjava/lang/String;)V" takes an int and a String
        // and returns nothing, J is a long and [B a byte array.
        recordVoid(kGame, "login", "(ILjava/lang/String;)V");
        recordVoid(kGame, "QZSendRequestInvitationToFacebook", "(Ljava/lang/String;Ljava/lang/String;)V");
        recordVoid(kGame, "shareTextIconToZamvoly",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[BI)V");
        recordVoid(kGame, "setEnvironment", "(I)V");
        recordVoid(kPayment, "setEnvironment", "(I)V");
        recordVoid(kPayment, "getRebateIdList", "(Ljava/lang/String;II)V");
        recordVoid(kPayment, "redeem", "(III)V");
        recordVoid(kPlatform, "__QZPushScheduleLocal", "(JLjava/lang/String;Ljava/lang/String;I)V");
        // The lambda reads m_environment when Java is called, so a test can change the answer
        // without defining the method again.
        m_pJava->define(kGame, "getEnvironment", "()I",
                        [this](const auto&) { return JValue::integer(m_environment); });
        // By default there is no saved login; the test that needs one defines this method again.
        m_pJava->define(kGame, "loadLastLoginInfo", "(Lcom/zamvoly/sdk/ndk/LoginRet;)Z",
                        [](const auto&) { return JValue::boolean(false); });
    }
    ~QZPlatformTest() override
    {
        // The streamed front() is evaluated only when the expectation fails, so it is not reached
        // on an empty list.
        EXPECT_TRUE(m_pJava->mismatches().empty()) << m_pJava->mismatches().front();
        engine::setLogSink(nullptr);
    }

    void recordVoid(const char* classPath, const char* method, const char* signature)
    {
        m_pJava->define(classPath, method, signature, [](const auto&) { return JValue(); });
    }
    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    // Looks calls up by method name alone, so a name that two classes share gives the latest call
    // of either. A method that was not called gives an empty list, which the callers' matchers
    // then reject.
    std::vector<JValue> argumentsOf(const char* method) const
    {
        const auto calls = m_pJava->callsOf(method);
        return calls.empty() ? std::vector<JValue>() : calls.back().arguments;
    }

    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    QZ::QZPlatform m_glue;
    RecordingObserver m_observer;
    int m_environment = 0;
    mutable std::mutex m_mutex; // Guards m_lines.
    std::vector<std::string> m_lines;
};

// Two logins arrive with no observer, and the second replaces the first. init() registers the
// observer and hands over the one kept, so a single OnLoginNotify carries platform 3 and
// "second-open-id".
TEST_F(QZPlatformTest, ALoginBeforeRegistrationIsKeptAndTheNewestDeliveredAtInit)
{
    m_glue.setVM(m_pJava);
    QZ::LoginRet first = loginOf(1, "first-open-id", "first-token");
    QZ::LoginRet second = loginOf(3, "second-open-id", "second-token");
    second.flag = 0;
    m_glue.setLoginRet(first);
    m_glue.setLoginRet(second);
    EXPECT_TRUE(m_observer.calls().empty());

    m_glue.init(m_pJava, &m_observer);
    ASSERT_THAT(m_observer.calls(), ElementsAre("OnLoginNotify"));
    const QZ::LoginRet delivered = m_observer.logins().front();
    EXPECT_EQ(delivered.platform, 3);
    EXPECT_EQ(delivered.openId, "second-open-id");
    ASSERT_EQ(delivered.tokens.size(), 1u);
    EXPECT_EQ(delivered.tokens[0].value, "second-token");
    EXPECT_EQ(delivered.tokens[0].expiration, 99);
    EXPECT_THAT(lines(), ::testing::Contains(
                             "[7][zamvoly-sdk-external] QZPlatform::setLoginRet pending for delivery"));
}

TEST_F(QZPlatformTest, AKeptBindArrivesAsALoginAndAWakeUpComesFirst)
{
    QZ::LoginRet bind = loginOf(1, "bound", "t");
    QZ::WakeUpRet wakeUp;
    wakeUp.flag = 4;
    // The bind is stored before the wake-up, yet the wake-up is delivered first, so the order
    // comes from the registration and not from arrival. The kept bind also changes its callback,
    // to OnLoginNotify.
    m_glue.setBindRet(bind);
    m_glue.notifyWakeUpObserver(wakeUp);
    m_glue.QZSetObserver(&m_observer);
    // Registering the same observer again must deliver nothing twice: what was kept is used up by
    // the first registration.
    m_glue.QZSetObserver(&m_observer);
    EXPECT_THAT(m_observer.calls(), ElementsAre("OnWakeUpNotify", "OnLoginNotify"));

    // Registered once: a later result reaches it once, directly.
    QZ::LoginRet later = loginOf(1, "later", "t");
    m_glue.setBindRet(later);
    EXPECT_THAT(m_observer.calls(), ElementsAre("OnWakeUpNotify", "OnLoginNotify", "OnBindGuestNotify"));
}

TEST_F(QZPlatformTest, OtherResultsWithoutAnObserverAreDroppedWithAJavaException)
{
    // The Java side has to be attached first, because the refusal is reported as a Java runtime
    // exception.
    m_glue.setVM(m_pJava);
    QZ::PurchaseRet purchase;
    m_glue.notifyPayObserver(purchase);
    EXPECT_THAT(m_pJava->runtimeExceptions(), ElementsAre("Observer cannot be NULL"));
    // Unlike a login or a wake-up, a purchase is not kept, so registering afterwards brings
    // nothing.
    m_glue.QZSetObserver(&m_observer);
    EXPECT_TRUE(m_observer.calls().empty());

    // A null observer given to init() raises an exception with a text of its own, added to the
    // earlier one.
    m_glue.init(m_pJava, nullptr);
    EXPECT_THAT(m_pJava->runtimeExceptions(),
                ElementsAre("Observer cannot be NULL", "Callback Cannot be NULL"));
    EXPECT_THAT(lines(), ::testing::Contains("[7][zamvoly-sdk-external] Callback cannot be NULL"));
}

TEST_F(QZPlatformTest, SetVmLooksTheFourClassesUp)
{
    m_glue.setVM(m_pJava);
    // This Java side has one of the four classes, which is enough to turn the second setVM() from
    // the success line into the failure line.
    auto pBare = std::make_shared<standin::FakeJavaCaller>();
    pBare->defineClass(kGame);
    m_glue.setVM(pBare);
    EXPECT_THAT(lines(), ElementsAre("[7][zamvoly-sdk-external] set VM ok",
                                     "[7][zamvoly-sdk-external] class cannot be found"));
}

TEST_F(QZPlatformTest, ArgumentsReachJavaInTheSdksOrder)
{
    m_glue.setVM(m_pJava);
    // The values within a call differ, so a swapped pair shows up. The invitation's ("m", "t")
    // goes out as ("t", "m"), the rebate query's (1, 2, "zh_TW") as ("zh_TW", 2, 1), and the
    // redeem's (1, 2, 3) as (2, 1, 3).
    m_glue.QZSendRequestInvitationToFacebook("m", "t");
    m_glue.QZGetRebateIdList(1, 2, "zh_TW");
    m_glue.QZRedeem(1, 2, 3);
    // The 9 is not passed on: four arguments reach Java, and the time travels as a Java long.
    m_glue.QZPushScheduleLocal(1700000000, "message", 9, "title", 5);
    EXPECT_THAT(argumentsOf("QZSendRequestInvitationToFacebook"),
                ElementsAre(JValue::string("t"), JValue::string("m")));
    EXPECT_THAT(argumentsOf("getRebateIdList"),
                ElementsAre(JValue::string("zh_TW"), JValue::integer(2), JValue::integer(1)));
    EXPECT_THAT(argumentsOf("redeem"),
                ElementsAre(JValue::integer(2), JValue::integer(1), JValue::integer(3)));
    EXPECT_THAT(argumentsOf("__QZPushScheduleLocal"),
                ElementsAre(JValue::longInteger(1700000000), JValue::string("message"),
                            JValue::string("title"), JValue::integer(5)));
}

TEST_F(QZPlatformTest, AByteArrayGoesWholeWithItsOwnLength)
{
    m_glue.setVM(m_pJava);
    // The leading 0 does not reach Java. The byte array is followed by its own length, 3, as a
    // separate integer.
    m_glue.QZSendGameToSession(0, "title", "description", "tag", {1, 2, 3});
    EXPECT_THAT(argumentsOf("shareTextIconToZamvoly"),
                ElementsAre(JValue::string("title"), JValue::string("description"), JValue::string("tag"),
                            JValue::bytes(std::string("\x01\x02\x03", 3)), JValue::integer(3)));
}

TEST_F(QZPlatformTest, TheEnvironmentIsOneOrZeroBothWays)
{
    // Has to come before setVM(), since it checks the answer given with no Java side attached.
    EXPECT_EQ(m_glue.QZGetEnvironment(), 1) << "without a VM";
    m_glue.setVM(m_pJava);
    const struct {
        int sdk;
        int expected;
    } reads[] = {{0, 0}, {1, 1}, {2, 1}};
    // Reading turns a non-zero answer into 1, so the SDK's 2 comes back as 1.
    for (const auto& read : reads) {
        m_environment = read.sdk;
        EXPECT_EQ(m_glue.QZGetEnvironment(), read.expected) << read.sdk;
    }
    // Writing sends the value to the game class and then to the payment class, so two settings
    // make four calls. The live environment goes out as 1; the out-of-range 2 goes out as 0,
    // although the same number read from the SDK counts as 1.
    m_glue.QZSetEnvironment(QZ::kEnvironmentLive);
    m_glue.QZSetEnvironment(static_cast<QZ::eEnvironment>(2));
    const auto calls = m_pJava->callsOf("setEnvironment");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].classPath, kGame);
    EXPECT_EQ(calls[1].classPath, kPayment);
    EXPECT_EQ(calls[1].arguments[0], JValue::integer(1));
    EXPECT_EQ(calls[2].arguments[0], JValue::integer(0));
    EXPECT_EQ(calls[3].arguments[0], JValue::integer(0));
}

TEST_F(QZPlatformTest, NoSavedLoginLeavesTheRecordAsItWas)
{
    m_glue.setVM(m_pJava);
    // The record is filled beforehand so that an overwrite would be seen. Java answers false, the
    // result is 0 and the caller's values stay.
    QZ::LoginRet record = loginOf(3, "kept", "kept-token");
    EXPECT_EQ(m_glue.QZGetLoginRecord(record), 0);
    EXPECT_EQ(record.openId, "kept");
    EXPECT_EQ(record.platform, 3);
}

TEST_F(QZPlatformTest, TheSavedLoginIsReadFromTheSdkWithItsSecretsMasked)
{
    m_glue.setVM(m_pJava);
    // Replaces the fixture's definition. The Java method fills the record passed as its argument
    // and returns true, so the glue has to read the fields back from that same object after the
    // call.
    m_pJava->define(kGame, "loadLastLoginInfo", "(Lcom/zamvoly/sdk/ndk/LoginRet;)Z",
                    [](const auto& arguments) {
                        auto pToken = std::make_shared<standin::JObject>("com/zamvoly/sdk/ndk/TokenRet");
                        pToken->set("type", JValue::integer(1))
                            .set("value", JValue::string("secret-access-token"))
                            .set("expiration", JValue::longInteger(123));
                        arguments[0]
                            .asObject()
                            ->set("platform", JValue::integer(1))
                            .set("flag", JValue::integer(0))
                            .set("openId", JValue::string("open-id-12345678"))
                            .set("tokens", JValue::list({JValue::null(), JValue::object(pToken)}));
                        return JValue::boolean(true);
                    });
    QZ::LoginRet record;
    EXPECT_EQ(m_glue.QZGetLoginRecord(record), 1);
    EXPECT_EQ(record.openId, "open-id-12345678");
    ASSERT_EQ(record.tokens.size(), 1u) << "the null element is skipped";
    EXPECT_EQ(record.tokens[0].value, "secret-access-token");
    const std::vector<std::string> logged = lines();
    // The caller gets the full values while the log gets masked ones: the open id keeps its last
    // four characters, and the token is replaced by its length, 19 for "secret-access-token".
    EXPECT_THAT(logged, ::testing::Contains("[7][zamvoly-sdk-external] copenIdFieldValue ****5678"));
    EXPECT_THAT(logged,
                ::testing::Contains(
                    "[7][zamvoly-sdk-external] QZPlatformSupport_OnLoginNotify: value: <redacted 19 chars>"));
    for (const std::string& line : logged) {
        EXPECT_THAT(line, ::testing::Not(HasSubstr("secret-access-token")));
        EXPECT_THAT(line, ::testing::Not(HasSubstr("open-id-12345678")));
    }
}

// Logins arriving on the SDK's thread while the game registers: none is lost, the newest included.
TEST_F(QZPlatformTest, ALoginArrivingDuringRegistrationIsNotLost)
{
    constexpr int kLogins = 200;
    // The thread starts before the observer is registered, so a login may be kept for delivery or
    // handed over directly, and the split changes from run to run.
    std::thread sdk([this] {
        for (int i = 1; i <= kLogins; ++i) {
            QZ::LoginRet login = loginOf(1, "open-" + std::to_string(i), "t");
            m_glue.setLoginRet(login);
        }
    });
    m_glue.QZSetObserver(&m_observer);
    // All 200 logins have been handed in once the thread is joined, so the observer's list is
    // complete when it is read.
    sdk.join();
    const std::vector<QZ::LoginRet> delivered = m_observer.logins();
    ASSERT_FALSE(delivered.empty());
    // A login still waiting can be replaced by a newer one, so the number delivered is not fixed.
    // Only the last, "open-200", has none after it and must be found.
    bool newest = false;
    for (const QZ::LoginRet& login : delivered) {
        newest = newest || login.openId == "open-" + std::to_string(kLogins);
    }
    EXPECT_TRUE(newest);
}

} // namespace
