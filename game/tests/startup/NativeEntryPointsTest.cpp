/*
 * Drives the game through its native entry table, as the Java side would, and observes it through
 * captured log lines, stored settings and events. The fixture installs a desktop Java side and the
 * table, but the game itself starts with the first rendererInit call in each test. Calls made from
 * other threads are joined first and then checked on the main thread, where their effects appear
 * after a harness step or an explicit update.
 */
#include "StartupFixture.h"

#include "base/platform/Application.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "gui/WebView.h"
#include "platform/android/billing/BillingProcessor.h"
#include "platform/android/location/LocationManager.h"
#include "platform/android/push_notification/IPushNotificationContract.h"
#include "platform/android/push_notification/PushNotification.h"
#include "startup/GameInformation.h"
#include "startup/NativeEntryPoints.h"
#include "system/command/InterProcessCommand.h"
#include "system/option/OptionSetting.h"
#include "system/scene/SceneManager.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/platform/WebView.h"
#include "engine/settings/UserDefaults.h"
#include "standin/java/NativeEntries.h"

#include <boost/signals2/connection.hpp>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using jqv::InterProcessCommand;

// The game started the way the Android activity starts it: the Java side with its directories and
// launch URI, the native entry table, and the renderer's first surface.
class NativeEntryPointsTest : public ::testing::Test {
protected:
    NativeEntryPointsTest()
    {
        // The sink goes in first so that lines from the installation are caught too. It holds
        // this, so it has to be cleared before the members are destroyed.
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
        standin::DesktopJavaSide::Settings settings;
        settings.dataDirectory = engine::FileUtils::getInstance().getWritablePath();
        settings.cacheDirectory = settings.dataDirectory + "/cache";
        settings.temporaryDirectory = m_harness.temporaryDirectory();
        settings.launchUri = "scheme://collab?campaign_id=7";
        standin::JavaCallers::install(std::make_shared<standin::DesktopJavaSide>(settings));
        jqv::NativeEntryPoints::install();
    }
    ~NativeEntryPointsTest() override
    {
        // The game is shut down while the entry table and the Java side are still installed, since
        // its last steps may call them. The sink is cleared last and so still takes the
        // shut-down's lines.
        jqv::StartupAndShutdown::shutdown();
        jqv::DeactivateInputLayer::terminate();
        jqv::NativeEntryPoints::terminate();
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
        engine::setLogSink(nullptr);
    }

    // Usable from the install() in the constructor until the destructor installs a null table.
    const standin::NativeEntries& entries() const { return *standin::NativeEntries::current(); }

    // Counts the lines that contain the text, not its occurrences: a line with the text twice adds
    // 1. The lock is needed because Java threads write lines as well.
    int count(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int found = 0;
        for (const std::string& line : m_lines) {
            found += line.find(text) != std::string::npos ? 1 : 0;
        }
        return found;
    }

    // The harness is given no root scene, which leaves the first scene to the game's own start.
    engine::testing::Harness m_harness{engine::Size(720, 1280), engine::testing::Harness::RootScene::None};
    mutable std::mutex m_mutex; // Guards m_lines.
    std::vector<std::string> m_lines;
};

TEST_F(NativeEntryPointsTest, TheFirstSurfaceStartsTheGameOnceAndALaterOneRestoresTheGraphicsOnly)
{
    EXPECT_TRUE(entries().isJQVCnt());
    entries().rendererInit(800, 480);

    engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(director.getView().getFrameSize().width, 800.0f);
    EXPECT_EQ(director.getView().getFrameSize().height, 480.0f);
    EXPECT_TRUE(jqv::NativeEntryPoints::isLaunched());
    EXPECT_EQ(count("Vardel System Startup"), 1);
    EXPECT_EQ(count("[3][main]"), 1);
    EXPECT_EQ(InterProcessCommand::getParamater("collab", "campaign_id"), std::string("7"));
    EXPECT_EQ(engine::platform::WebView::getAdditionalUserAgent(), "JQV");
    // A page the toolkit's web view opens carries the product code.
    const engine::RefPtr<jqv::gui::WebView> pPage = jqv::gui::WebView::create("https://example.com/");
    ASSERT_TRUE(pPage && pPage->getNativeView());
    EXPECT_EQ(pPage->getNativeView()->loads().back().userAgent,
              std::string(engine::platform::WebView::kDefaultUserAgent) + " JQV");
    // The fixture passes the directory without a closing slash, and the game's version carries
    // one.
    EXPECT_EQ(jqv::application::GetTmpDirectory(), m_harness.temporaryDirectory() + "/");

    // A second surface of the same size must add no start line. It shows up as one context restore
    // instead.
    entries().rendererInit(800, 480);
    EXPECT_EQ(count("Vardel System Startup"), 1);
    EXPECT_EQ(director.getContextRestoreCount(), 1u);
    EXPECT_TRUE(entries().isJQVCnt());
}

// On a first launch nothing is stored yet: the host selector, the first to read the device options,
// finds the defaults the start stored, and no line reports nothing stored.
TEST_F(NativeEntryPointsTest, AFirstLaunchReachesTheHostSelectorWithTheDefaultOptionsStored)
{
    entries().rendererInit(720, 1280);
    m_harness.step(3);

    EXPECT_NE(dynamic_cast<jqv::ReleaseScene_HostSelector*>(jqv::SceneManager::getCurrentScene().get()),
              nullptr);
    EXPECT_EQ(engine::UserDefaults::getInstance()->getStringForKey("OtherOptionSetting"),
              jqv::OptionSetting().systemText());
    EXPECT_EQ(count("[OptionSetting][loadSystem]"), 0);
}

TEST_F(NativeEntryPointsTest, ATrimMemoryBeforeTheLoopRunsAtTheFirstDrainOnTheMainThread)
{
    int answer = 0;
    // The thread is joined before the game starts, so the request has to wait in a queue. The
    // answer is 1 at once, whether or not the work has run.
    std::thread javaThread([&] { answer = entries().trimMemory(); });
    javaThread.join();
    EXPECT_EQ(answer, 1);

    entries().rendererInit(720, 1280);
    EXPECT_EQ(count("onTrimMemory."), 0);
    m_harness.step(2);
    EXPECT_EQ(count("onTrimMemory."), 1);

    std::thread laterJavaThread([this] { entries().trimMemory(); });
    laterJavaThread.join();
    // Two calls were made, but only the one after the start leaves this line. It is written during
    // the call, while the onTrimMemory. line waits for the next steps. The capital O keeps the two
    // texts from matching each other.
    EXPECT_EQ(count("[System][Information] Java_com_tornav_jqv_JQVActivity_nativeOnTrimMemory"), 1);
    EXPECT_EQ(count("onTrimMemory."), 1);
    m_harness.step(2);
    EXPECT_EQ(count("onTrimMemory."), 2);
}

TEST_F(NativeEntryPointsTest, AUriFromAJavaThreadReachesTheParserOnTheMainThreadOnly)
{
    entries().rendererInit(720, 1280);
    // The parameters accumulate for the process; the announcements are this run's own.
    std::vector<std::thread::id> announcedOn;
    // The scoped connection ends with the test, so the lambda cannot outlive the vector it refers
    // to.
    const boost::signals2::scoped_connection heard = InterProcessCommand::getEvent().connect(
        [&announcedOn](const std::string& command, const InterProcessCommand::Parameters&) {
            if (command == "later") {
                announcedOn.push_back(std::this_thread::get_id());
            }
        });
    std::thread javaThread([this] {
        entries().openUri(std::string("scheme://later?k=v"));
        // A null URI must pass without announcing later a second time; the expected list holds one
        // thread id.
        entries().openUri(std::nullopt);
    });
    javaThread.join();
    EXPECT_TRUE(announcedOn.empty());
    m_harness.step(2);
    EXPECT_EQ(announcedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(InterProcessCommand::getParamater("later", "k"), std::string("v"));
}

// The desktop Java side answers the store, the location service and the push platform on its own
// thread through the entry table; each answer reaches the game on the main thread.
TEST_F(NativeEntryPointsTest, TheStoreLocationAndPushReportsReachTheGameThroughTheTable)
{
    entries().rendererInit(800, 480);
    std::vector<std::string> purchases;
    jqv::billing::event().addEventListener(
        jqv::billing::EventType::PurchaseFinished, this,
        [&purchases](const std::string& data) { purchases.push_back(data); });
    bool refused = true;
    std::thread java([&] {
        // Event names are case-sensitive: the lower-case o makes the table return false, and the x
        // must not turn up among the purchases.
        refused = entries().billingEvent("onPurchaseFinished", std::string("x"));
        entries().billingEvent("OnPurchaseFinished", std::string("{}"));
    });
    java.join();
    EXPECT_FALSE(refused);
    // The purchase was queued by the other thread and is handed to the listeners here, on the
    // thread that calls Update().
    jqv::billing::Update();
    EXPECT_EQ(purchases, std::vector<std::string>{"{}"});
    jqv::billing::event().removeEventListener(this);

    // 0 stands for no answer yet, and runUntil waits for it to change.
    int located = 0;
    jqv::location::LocationManager::getInstance()->requestLocation(
        1,
        [&located](jqv::location::ResultCode code, const jqv::location::LatLng&) {
            located = static_cast<int>(code);
        },
        10, true);
    EXPECT_TRUE(m_harness.runUntil([&] { return located != 0; }, 600));
    EXPECT_EQ(located, 1);

    // The registration's device id is stored; without a server the registration then fails.
    bool registered = true;
    jqv::push_notification::PushNotification::getInstance()->registerDeviceEvent.connect(
        [&registered](const auto& pResult) { registered = pResult->success; });
    ASSERT_TRUE(jqv::push_notification::contract().registerDevice());
    EXPECT_TRUE(m_harness.runUntil([&] { return !registered; }, 600));
    EXPECT_EQ(engine::UserDefaults::getInstance()->getStringForKey("push_notification_device_id"),
              "desktop-device-1");
    // The device id is stored but must not be written to the log.
    EXPECT_EQ(count("desktop-device-1"), 0);
}

} // namespace
