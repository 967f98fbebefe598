// The push registration against a fake Java side whose push platform answers on its own thread,
// the local web server for the push configuration and the scripted game server on 127.0.0.1.
#include "../../JavaSideFixture.h"

#include "base/platform/Application.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"
#include "network/port/PushNotificationPort.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform/android/push_notification/Config.h"
#include "platform/android/push_notification/IPushNotificationContract.h"
#include "platform/android/push_notification/PushNotification.h"
#include "platform/android/push_notification/PushNotificationReceiver.h"
#include "system/option/OptionSetting.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "standin/java/DesktopPushContract.h"
#include "standin/java/JavaThread.h"
#include "standin/java/NativeEntries.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::push_notification::PushNotification;
using standin::JValue;
using ::testing::ElementsAre;
using testkit::GameProcedureReader;
using testkit::GameProcedureWriter;

constexpr std::uint32_t kRegisterDevice = 0xecd492f3;
constexpr std::uint32_t kRegisterDeviceResponse = 0x15199cb1;
constexpr std::uint32_t kUpdateOptions = 0x91c6300b;
constexpr std::uint32_t kUpdateOptionsResponse = 0x97a28e3a;
constexpr std::int32_t kCuidHigh = 0x11;
constexpr std::int32_t kCuidLow = 0x22;
// A device token as the push platform would give it; the log must never show it.
const std::string kDeviceToken = "APA91b-scripted-device-token-0123456789";

class FixedOwner : public jqv::OwnPort {
public:
    std::uint64_t getLoginCUID() const override
    {
        return (static_cast<std::uint64_t>(kCuidHigh) << 32) | static_cast<std::uint32_t>(kCuidLow);
    }
};

class FixedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit FixedBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

class PushNotificationTest : public JavaSideFixture {
protected:
    PushNotificationTest()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        java().define("com/tornav/jqv/application/ApplicationUtility", "getServiceVersion",
                      "()Ljava/lang/String;", [](const auto&) { return JValue::string("120"); });
        jqv::application::Initialize();
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->pushRegistered = [](int result, const std::optional<std::string>& deviceId) {
            jqv::push_notification::onPlatformRegistered(result, deviceId.value_or(std::string()));
        };
        standin::NativeEntries::install(std::move(pEntries));
        m_pPush->initialize();
        m_pPush->registerDeviceEvent.connect([this](const auto& pResult) {
            m_registered.push_back(std::string(pResult->success ? "true" : "false") + ":" +
                                   pResult->deviceID);
        });
        m_pPush->syncOptionEvent.connect(
            [this](const auto& pResult) { m_synced.push_back(pResult->success ? "true" : "false"); });
    }

    ~PushNotificationTest() override
    {
        m_pPush->terminate();
        m_javaThread.waitIdle();
        standin::NativeEntries::install(nullptr);
    }

    void answerConfig(int status, const std::string& body)
    {
        testkit::HttpAnswer answer;
        answer.status = status;
        answer.body = body;
        m_web.answer("/push/get_config/android", answer);
    }

    bool runUntil(const std::function<bool()>& done) { return m_harness.runUntil(done, 100000); }

    void logIn() { m_game.login(); }

    // The procedures the server received after the login.
    std::vector<std::string> sentAfterLogin() const { return m_game.sentAfterLogin(); }

    bool receivedAfterLogin(std::size_t count) { return m_game.awaitSentAfterLogin(count); }

    // The push option the server is sent: one option, ENABLED, with the player's setting.
    static void expectOptions(GameProcedureReader& reader, bool enabled)
    {
        EXPECT_EQ(reader.u32(), 1u);
        EXPECT_EQ(reader.i32(), 1);
        EXPECT_EQ(reader.boolean(), enabled);
        EXPECT_TRUE(reader.atEnd());
    }

    static std::string userDefault(const char* key)
    {
        return engine::UserDefaults::getInstance()->getStringForKey(key, "<absent>");
    }

    engine::testing::Harness m_harness;
    testkit::ScopedPort<jqv::OwnPort> m_owner{std::make_unique<FixedOwner>()};
    testkit::ScopedPort<jqv::PushNotificationPort> m_receiver{
        std::make_unique<jqv::push_notification::PushNotificationReceiver>()};
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<FixedBaseUrls>(m_web.url("/push/"))};
    testkit::LoggedInGame m_game{m_harness};
    standin::JavaThread m_javaThread;
    standin::DesktopPushContract m_platformSide{java(), m_javaThread};
    std::shared_ptr<PushNotification> m_pPush = PushNotification::getInstance();
    std::vector<std::string> m_registered;
    std::vector<std::string> m_synced;
};

TEST_F(PushNotificationTest, ARegistrationStoresTheDeviceIdAndSendsItWithTheOptionToTheServer)
{
    logIn();
    jqv::OptionSetting options;
    options.setPushNotificationEnabled(false);
    options.save();
    answerConfig(200, R"({"enabled": true, "project_no": "sender-42"})");
    m_platformSide.setRegistration(true, 1, kDeviceToken);

    ASSERT_TRUE(m_pPush->registerDevice());
    EXPECT_TRUE(m_pPush->isBusy());
    ASSERT_TRUE(receivedAfterLogin(1));
    EXPECT_FALSE(m_pPush->isBusy());
    EXPECT_THAT(m_platformSide.senderIds(), ElementsAre("sender-42"));
    EXPECT_EQ(userDefault("push_notification_device_id"), kDeviceToken);
    EXPECT_EQ(userDefault("push_notification_client_version"), "120");
    EXPECT_EQ(m_pPush->getDeviceID(), kDeviceToken);

    GameProcedureReader sent(sentAfterLogin()[0]);
    EXPECT_EQ(sent.procedureId(), kRegisterDevice);
    EXPECT_EQ(sent.i32(), kCuidHigh);
    EXPECT_EQ(sent.i32(), kCuidLow);
    EXPECT_EQ(sent.i32(), 2);
    EXPECT_EQ(sent.text(), kDeviceToken);
    expectOptions(sent, false);
    EXPECT_TRUE(m_registered.empty());

    m_game.peer().sendGameProcedure(GameProcedureWriter(kRegisterDeviceResponse).i32(1).bytes());
    ASSERT_TRUE(runUntil([&] { return !m_registered.empty(); }));
    EXPECT_THAT(m_registered, ElementsAre("true:" + kDeviceToken));
    // The token reaches the server and the user defaults, never the log.
    for (const std::string& line : m_harness.logLines()) {
        EXPECT_EQ(line.find(kDeviceToken), std::string::npos) << line;
    }
    EXPECT_TRUE(m_harness.logContains("[ push notification ] on registered success device id : <redacted"));
}

TEST_F(PushNotificationTest, ADisabledOrFailedConfigurationPublishesFailureWithoutAskingThePlatform)
{
    const std::vector<std::pair<int, std::string>> answers = {
        {200, R"({"enabled": false, "project_no": "x"})"},
        {500, R"({"enabled": true, "project_no": "x"})"},
        {200, R"({"enabled": true})"},
    };
    for (const auto& [status, body] : answers) {
        m_registered.clear();
        answerConfig(status, body);
        ASSERT_TRUE(m_pPush->registerDevice());
        ASSERT_TRUE(runUntil([&] { return !m_registered.empty(); })) << body;
        EXPECT_THAT(m_registered, ElementsAre("false:")) << body;
        EXPECT_FALSE(m_pPush->isBusy());
    }
    EXPECT_TRUE(m_platformSide.senderIds().empty());
    EXPECT_TRUE(java().callsOf("registerDevice").empty());
    EXPECT_TRUE(m_harness.logContains("[ push notification config ] failed to parse json."));
}

TEST_F(PushNotificationTest, ASecondRegistrationWhileTheConfigurationIsAskedDoesNothing)
{
    answerConfig(200, R"({"enabled": false, "project_no": "x"})");
    ASSERT_TRUE(m_pPush->registerDevice());
    EXPECT_FALSE(m_pPush->registerDevice());
    ASSERT_TRUE(runUntil([&] { return !m_registered.empty(); }));
    m_harness.step(5);
    EXPECT_EQ(m_web.requests().size(), 1u);
    EXPECT_EQ(m_registered.size(), 1u);
}

TEST_F(PushNotificationTest, APlatformFailureOrRefusalPublishesFailureAndSavesNothing)
{
    answerConfig(200, R"({"enabled": true, "project_no": "s"})");
    m_platformSide.setRegistration(true, 0, kDeviceToken);
    ASSERT_TRUE(m_pPush->registerDevice());
    ASSERT_TRUE(runUntil([&] { return !m_registered.empty(); }));
    EXPECT_THAT(m_registered, ElementsAre("false:"));
    EXPECT_TRUE(m_harness.logContains("[ push notification ] on registered failure."));
    EXPECT_EQ(userDefault("push_notification_device_id"), "<absent>");

    m_platformSide.setRegistration(false, 1, kDeviceToken);
    ASSERT_TRUE(m_pPush->registerDevice());
    ASSERT_TRUE(runUntil([&] { return m_registered.size() == 2; }));
    EXPECT_EQ(m_registered[1], "false:");
    EXPECT_EQ(userDefault("push_notification_device_id"), "<absent>");
}

TEST_F(PushNotificationTest, WithoutAServerConnectionTheRegistrationAndTheOptionSyncFail)
{
    answerConfig(200, R"({"enabled": true, "project_no": "s"})");
    m_platformSide.setRegistration(true, 1, kDeviceToken);
    ASSERT_TRUE(m_pPush->registerDevice());
    ASSERT_TRUE(runUntil([&] { return !m_registered.empty(); }));
    EXPECT_THAT(m_registered, ElementsAre("false:" + kDeviceToken));
    m_pPush->syncOptionWithServer();
    EXPECT_THAT(m_synced, ElementsAre("false"));
}

TEST_F(PushNotificationTest, TheOptionSyncSendsTheOptionAndPublishesTheServersAnswer)
{
    logIn();
    m_pPush->syncOptionWithServer();
    ASSERT_TRUE(receivedAfterLogin(1));
    GameProcedureReader sent(sentAfterLogin()[0]);
    EXPECT_EQ(sent.procedureId(), kUpdateOptions);
    EXPECT_EQ(sent.i32(), kCuidHigh);
    EXPECT_EQ(sent.i32(), kCuidLow);
    expectOptions(sent, true);

    m_game.peer().sendGameProcedure(GameProcedureWriter(kUpdateOptionsResponse).i32(1).bytes());
    ASSERT_TRUE(runUntil([&] { return m_synced.size() == 1; }));
    EXPECT_FALSE(m_harness.logContains("failed update option"));
    m_game.peer().sendGameProcedure(GameProcedureWriter(kUpdateOptionsResponse).i32(3).bytes());
    ASSERT_TRUE(runUntil([&] { return m_synced.size() == 2; }));
    EXPECT_THAT(m_synced, ElementsAre("true", "false"));
    EXPECT_TRUE(m_harness.logContains("[ push notification ] failed update option. result:NO_SUCH_OPTION"));
}

TEST_F(PushNotificationTest, AFailedServerRegistrationLogsTheResultName)
{
    m_pPush->receiveRegistrationInfo(2);
    EXPECT_THAT(m_registered, ElementsAre("false:"));
    EXPECT_TRUE(m_harness.logContains("[ push notification ] failed register device. result:NO_SUCH_DEVICE"));
}

TEST_F(PushNotificationTest, UnregisteringForgetsTheDeviceIdOnlyWhenThePlatformAgrees)
{
    answerConfig(200, R"({"enabled": true, "project_no": "s"})");
    m_platformSide.setRegistration(true, 1, kDeviceToken);
    ASSERT_TRUE(m_pPush->registerDevice());
    ASSERT_TRUE(runUntil([&] { return !m_registered.empty(); }));

    m_platformSide.setUnregisterAnswer(false);
    EXPECT_FALSE(m_pPush->unregisterDevice());
    EXPECT_EQ(userDefault("push_notification_device_id"), kDeviceToken);
    m_platformSide.setUnregisterAnswer(true);
    EXPECT_TRUE(m_pPush->unregisterDevice());
    EXPECT_EQ(userDefault("push_notification_device_id"), "");
    EXPECT_EQ(userDefault("push_notification_client_version"), "120");
    EXPECT_EQ(m_pPush->getDeviceID(), "");
    const auto calls = java().callsOf("unregisterDevice");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].onSingleton);
    EXPECT_EQ(calls[0].localFrame, 10);
}

TEST_F(PushNotificationTest, TheStoredRegistrationIsLoadedAtInitialisationWithoutShowingTheToken)
{
    engine::UserDefaults::getInstance()->setStringForKey("push_notification_device_id", kDeviceToken);
    engine::UserDefaults::getInstance()->setStringForKey("push_notification_client_version", "119");
    m_pPush->initialize();
    EXPECT_EQ(m_pPush->getDeviceID(), kDeviceToken);
    EXPECT_TRUE(m_harness.logContains("[ push notification ] loaded registration info. deviceID:<redacted " +
                                      std::to_string(kDeviceToken.size()) + " chars> clientVersion:119"));
}

TEST_F(PushNotificationTest, APlatformAnswerWithNoListenerIsDropped)
{
    jqv::push_notification::contract().terminate();
    jqv::push_notification::onPlatformRegistered(1, kDeviceToken);
    m_harness.step(2);
    EXPECT_TRUE(m_registered.empty());
    EXPECT_TRUE(m_harness.logContains("a registration answer came with no listener"));
}

TEST(PushConfigTest, TheConfigurationTextAndItsParse)
{
    LogCapture log;
    const jqv::push_notification::config::Config config =
        jqv::push_notification::config::parseConfigFromJSON(R"({"enabled": true, "project_no": "123"})");
    EXPECT_TRUE(config.getEnabled());
    EXPECT_EQ(config.toString(), "enabled   : true\nsender_id : 123\n");
    for (const char* text :
         {"", "[]", R"({"enabled": "yes", "project_no": "1"})", R"({"enabled": true, "project_no": 1})"}) {
        const auto broken = jqv::push_notification::config::parseConfigFromJSON(text);
        EXPECT_FALSE(broken.getEnabled()) << text;
        EXPECT_EQ(broken.getSenderID(), "") << text;
    }
}

} // namespace
