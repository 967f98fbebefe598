// Arbitrary bytes as four web answers of the platform side: the push configuration, the character
// detail the support page takes the player code from (read by the start-up's community adapter), the
// patch service's download settings the account login scene reads, and the publisher platform's
// token check the publisher login scene asks for. The first byte picks the statuses, the second the
// token check's, the rest is the body of all four. The configuration arrives once and is off unless
// the answer is a 200 that reads; the support form opens once, on the inquiry address with an encoded
// player code; every download setting is there and not negative; the token check ends, and the scene
// shows its error exactly when the answer is not a success or has a body that is not JSON.
#include "../../game/tests/hud/LocalBaseUrls.h"

#include "base/schedule/Synchronizer.h"
#include "character/OwnManager.h"
#include "entrance/ReleaseScene_AccountLogIn.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "network/hostentry/HostEntry.h"
#include "network/webapi/WebApi.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "platform/android/push_notification/Config.h"
#include "platform_hud/user_support/UserSupport.h"
#include "platform_hud/user_support/port/PlayerCodePort.h"
#include "startup/adapters/platform_hud/PlatformHudCommunityPlayerCode.h"

#include "base/json11/Json.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "fuzz/support/AnsweredWeb.h"
#include "fuzz/support/QuietHarness.h"
#include "game/testing/platform/ScopedApplication.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"
#include "standin/publisher/DesktopPublisherSdk.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kInquiry = "https://support.example/form";
constexpr const char* kBrowser = "com/tornav/jqv/nativebrowser/NativeBrowser";
constexpr int kLoginFrames = 60;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// What every input shares: the frames, the host entry with the inquiry address, the logged-in own
// character, the adapters, and the publisher SDK's stand-in on a Java side of its own with the player
// logged in to the publisher platform.
struct Process {
    fuzzsupport::QuietHarness harness;
    std::shared_ptr<standin::FakeJavaCaller> pPublisherJava = std::make_shared<standin::FakeJavaCaller>();
    standin::DesktopPublisherSdk publisher{*pPublisherJava, standin::DesktopPublisherSdk::Settings()};

    Process()
    {
        jqv::OwnManager::initialize();
        // The own character goes before the port registry it reaches while it is destroyed.
        std::atexit([] { jqv::OwnManager::terminate(); });
        jqv::OwnManager::getInstance()->setLoginCUID(0x0000000700000008ull);
        jqv::OwnManager::getInstance()->setName("Ann & Bo");
        require(jqv::HostEntry::loadHostEntryFromText(
            std::string(R"({"world":[{"name":"w1","title":"World 1","webview":[{"name":"inquiry","url":")") +
                kInquiry + R"("}]}]})",
            "w1"));
        jqv::FeaturePorts::install<jqv::webapi::BaseUrlSource>(
            std::make_unique<LocalBaseUrls>("http://web.test/"));
        jqv::FeaturePorts::install<jqv::user_support::PlayerCodePort>(
            std::make_unique<jqv::PlatformHudCommunityPlayerCode>());
        logInToThePublisher();
    }

    void logInToThePublisher()
    {
        standin::JavaCallers::install(pPublisherJava);
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->publisher = [](standin::PublisherCallback callback, const standin::JValue& result) {
            QZ::QZPlatformSupport::dispatch(callback, result);
        };
        standin::NativeEntries::install(std::move(pEntries));
        jqv::schedule::Synchronizer::initialize();
        queldaWrapper::Init();
        queldaWrapper::Login(QZ::kPlatformQuelda);
        for (int frame = 0; frame < kLoginFrames && queldaWrapper::IsLogin() != QZ::kPlatformQuelda;
             ++frame) {
            harness.step();
        }
        require(queldaWrapper::IsLogin() == QZ::kPlatformQuelda);
        settleThePublisher();
    }

    // The login reads as done while the SDK's thread is still passing it on; each input starts, and
    // the process ends, only once that thread has run all it was given.
    void settleThePublisher() { publisher.deliverPending(); }
};

Process& process()
{
    static Process* const s_pProcess = new Process();
    return *s_pProcess;
}

// The application's Java side of one input, with the device and the browser, whose record of the
// calls goes with it.
struct JavaSide {
    testkit::ScopedApplication application{testkit::ScopedApplication::Values()};
    std::vector<std::string> opened;

    JavaSide()
    {
        application.java().define(kBrowser, "open", "(Ljava/lang/String;)Z", [this](const auto& arguments) {
            opened.push_back(arguments[0].asString());
            return standin::JValue::boolean(true);
        });
        for (const char* method : {"getOSVersion", "getDeviceModel"}) {
            application.java().define("com/tornav/jqv/systeminformation/SystemInformation", method,
                                      "()Ljava/lang/String;",
                                      [](const auto&) { return standin::JValue::string("desk"); });
        }
    }
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;
};

void checkConfig(long status, const std::string& body)
{
    int answers = 0;
    jqv::push_notification::config::Config config;
    fuzzsupport::answerEveryRequest(status, body);
    require(jqv::push_notification::config::requestGetConfig(
        [&](const jqv::push_notification::config::Config& answered) {
            ++answers;
            config = answered;
        }));
    process().harness.step(4);
    require(answers == 1);
    require(!config.getEnabled() || status == 200);
    require(config.getSenderID().empty() || status == 200);
}

void checkSupportPage(long status, const std::string& body)
{
    const JavaSide java;
    fuzzsupport::answerEveryRequest(status, body);
    jqv::user_support::UserSupport::browseSupportPage("inquiry://open");
    process().harness.step(4);
    require(java.opened.size() == 1);
    const std::string prefix = std::string(kInquiry) + "?user_id=";
    const std::string& url = java.opened.front();
    require(url.compare(0, prefix.size(), prefix) == 0);
    const std::string code = url.substr(prefix.size(), url.find('&') - prefix.size());
    // The code is one encoded value: nothing in it ends it or starts another.
    require(jqv::webapi::UrlEncode(jqv::webapi::UrlDecode(code)) == code);
}

void checkDownloadSettings(long status, const std::string& body)
{
    const jqv::patcher::Parameters parameters =
        jqv::ReleaseScene_AccountLogIn::parseDownloadConfig(static_cast<int>(status), body);
    for (const std::optional<std::int32_t>& setting :
         {parameters.connectTimeout, parameters.timeout, parameters.lowSpeedLimit, parameters.lowSpeedTime}) {
        require(setting.has_value() && *setting >= 0);
    }
}

// The body reads as the token check's answer: empty, or JSON.
bool readsAsTokenAnswer(const std::string& body)
{
    std::string error;
    json11::Json::parse(body, error);
    return body.empty() || error.empty();
}

void checkTokenCheck(long status, const std::string& body)
{
    fuzzsupport::answerEveryRequest(status, body);
    const engine::RefPtr<jqv::ReleaseScene_QueldaPlatform> pScene(jqv::ReleaseScene_QueldaPlatform::create());
    require(pScene != nullptr);
    pScene->reqQueldaLoginTokenValid();
    process().harness.step(4);
    require(queldaWrapper::IsLoginTokenValidReceiveEnd());
    const bool success = status >= 200 && status <= 299;
    require((pScene->getState() == jqv::ReleaseScene_QueldaPlatform::kStateError) ==
            !(success && readsAsTokenAnswer(body)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    process();
    const std::string body(reinterpret_cast<const char*>(pData) + 2, size - 2);
    checkConfig(fuzzsupport::answerStatus(pData[0] & 0x0F), body);
    checkSupportPage(fuzzsupport::answerStatus(pData[0] >> 4), body);
    checkDownloadSettings(fuzzsupport::answerStatus(pData[0] >> 2), body);
    checkTokenCheck(fuzzsupport::answerStatus(pData[1]), body);
    fuzzsupport::answerEveryRequest(404, std::string());
    process().settleThePublisher();
    process().pPublisherJava->forgetCalls();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
