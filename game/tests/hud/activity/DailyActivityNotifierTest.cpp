/*
 * Follows the daily activity notifier from network events to the report window and back to rest.
 * Feed begin queues the kinds of activity, showActivities() lets them be presented, and a
 * mercenary report becomes a task in FieldEffectController that opens the window. Closing the
 * window ends the task, and with nothing left the notifier stops its own updates. Tests send the
 * events directly through NetworkManager's event table and then run frames, because both the task
 * queue and the notifier advance only with the scheduler. The log is read to tell a timeout or a
 * failed build from a normal end.
 */
#include "../HudLayoutFiles.h"
#include "../HudResourceFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "hud/activity/ActivityWindow.h"
#include "hud/activity/DailyActivityNotifier.h"
#include "hud/activity/MercenaryActivityWindow.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/MercenaryActivityTask.h"
#include "network/NetworkManager.h"
#include "network/field/MercenaryActivityInfo.h"
#include "quest/tutorial/TutorialManager.h"

#include "engine/loop/Director.h"
#include "engine/testing/PictureFiles.h"
#include "protocol/login_social_field/t_GmClMercenaryActivityInfo.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using jqv::activity::DailyActivity;
using jqv::activity::DailyActivityNotifier;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;

std::string png(int width, int height)
{
    // Four bytes for each pixel, all with the same value; only the size of the picture matters
    // here.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 200);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// The notifier hearing the network's events, the presentation queue running on the field's frames
// and the activity layouts in the package (unless a test leaves them out).
class DailyActivityNotifierTest : public HudResourceFixture {
protected:
    // With false the pictures are still packed but both layout files are left out, so the window
    // cannot be built.
    explicit DailyActivityNotifierTest(bool withLayouts = true)
    {
        resourcetest::StorageContents package;
        package.file("gui/activity/frame.png", png(30, 30))
            .file(jqv::MercenaryActivityWindow::kTitleImage, png(200, 60));
        if (withLayouts) {
            package.file(jqv::ActivityWindow::kLayoutFile, hudlayouts::text("activityWindow.lua"))
                .file(jqv::MercenaryActivityWindow::kContentLayoutFile,
                      hudlayouts::text("mercenaryActivityInfo.lua"));
        }
        startWith(package);
        hudlayouts::openLua();
        m_pWindows = jqv::cc_make_shared(addRoot());
        WindowManager::linkToRender(m_pWindows);
        jqv::FieldEffectController::initialize();
        // The controller is set to running and given a frame callback here, because no field
        // exists in the test to drive its queue. The callback is registered under m_pWindows, and
        // the destructor needs the same key to remove it.
        jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);
        engine::Director::getInstance().getScheduler().scheduleUpdate(
            m_pWindows.get(), 0, false, [](float dt) { jqv::FieldEffectController::update(dt); });
        notifier().initialize();
    }

    ~DailyActivityNotifierTest() override
    {
        // The notifier stops first, so it cannot queue anything while the rest goes down. The
        // frame callback is removed before the controller it calls is terminated, and the windows
        // are closed while the manager is still linked to its root.
        notifier().end();
        notifier().terminate();
        engine::Director::getInstance().getScheduler().unscheduleUpdate(m_pWindows.get());
        WindowManager::terminateAllWindowSync();
        jqv::FieldEffectController::terminate();
        WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    static DailyActivityNotifier& notifier() { return *DailyActivityNotifier::getInstance(); }

    static void receive(jqv::ReceiveEventType type, jqv::NetworkObject* pObject = nullptr)
    {
        // The event type is the index into the dispatcher table. Messages without content are sent
        // with a null object.
        jqv::NetworkManager::event[static_cast<std::size_t>(type)].dispatch(pObject);
    }

    static void receiveMercenary(int money, int hired, bool empty = false)
    {
        jqv::MercenaryActivityInfo* pInfo = jqv::MercenaryActivityInfo::create();
        pInfo->tMercenaryActivityInfo = GmClProto::t_GmClMercenaryActivityInfo(money, hired);
        // Emptiness is a flag of its own and does not follow from the numbers: a report of 0 and 0
        // with the flag unset is still shown.
        pInfo->isEmpty = empty;
        receive(jqv::ReceiveEventType::S_GMCL_MERCENARY_ACTIVITY_INFO, pInfo);
    }

    // The feed begins and the field fades in.
    void startFeed()
    {
        receive(jqv::ReceiveEventType::S_GMCL_FEED_BEGIN);
        notifier().showActivities();
    }

    std::shared_ptr<jqv::MercenaryActivityWindow> openedWindow()
    {
        // Waits up to 120 frames, as the task has to be queued and started first. The result is
        // null if no window came, so callers assert on it before use.
        harness().runUntil(
            [] { return WindowManager::searchWindow<jqv::MercenaryActivityWindow>() != nullptr; }, 120);
        return WindowManager::searchWindow<jqv::MercenaryActivityWindow>();
    }

    void tap(jqv::gui::Component* pComponent)
    {
        // Taps the centre of the component in world coordinates, so the touch goes through the
        // normal hit test and not straight to a handler.
        harness().tap(pComponent->convertToWorldSpace(engine::Vec2(
            pComponent->getContentSize().width / 2.0f, pComponent->getContentSize().height / 2.0f)));
    }

    int countOf(const std::string& text)
    {
        // Counts log lines that contain the text, so a shorter text such as "Timeout" covers every
        // kind of activity at once.
        const std::vector<std::string> lines = log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    static bool isUpdating()
    {
        return engine::Director::getInstance().getScheduler().isUpdateScheduled(
            DailyActivityNotifier::getInstance());
    }

    std::shared_ptr<jqv::gui::Component> m_pWindows;
};

TEST_F(DailyActivityNotifierTest, TheFeedQueuesTheLoginBonusThenTheMercenaryActivity)
{
    // Sent without showActivities(), so the queue can be seen before anything is taken from it:
    // the notifier already updates but is not yet enabled.
    receive(jqv::ReceiveEventType::S_GMCL_FEED_BEGIN);
    EXPECT_THAT(notifier().getKindQueue(),
                ElementsAre(DailyActivity::kType_LoginBonus, DailyActivity::kType_MercenaryActivity));
    EXPECT_TRUE(isUpdating());
    EXPECT_FALSE(notifier().isEnabled());
}

TEST_F(DailyActivityNotifierTest, ALoginBonusAloneIsSkippedAndTheMercenaryKindTimesOutAfterFifteenSeconds)
{
    receive(jqv::ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION);
    startFeed();
    harness().step();
    // The login bonus opens no window here; a single frame takes it off the queue and leaves the
    // mercenary kind waiting for its report.
    EXPECT_THAT(notifier().getKindQueue(), ElementsAre(DailyActivity::kType_MercenaryActivity));
    // The two checks lie on either side of the limit, at about 14.5 and 15.5 seconds. The line
    // must appear once, and the notifier must then give up and stop updating.
    harness().runFor(14.5);
    EXPECT_EQ(countOf("Timeout to show activity[1]"), 0);
    harness().runFor(1.0);
    EXPECT_EQ(countOf("Timeout to show activity[1]"), 1);
    EXPECT_FALSE(notifier().existsActivity());
    EXPECT_FALSE(notifier().isEnabled());
    EXPECT_FALSE(isUpdating());
}

TEST_F(DailyActivityNotifierTest, AMercenaryReportOpensAsAPresentationAndItsCloseEndsTheTaskAndTheNotifier)
{
    receive(jqv::ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION);
    // The report arrives before the feed begins and has to be kept until its kind comes up.
    receiveMercenary(1200, 3);
    startFeed();
    const std::shared_ptr<jqv::MercenaryActivityWindow> pWindow = openedWindow();
    ASSERT_NE(pWindow, nullptr);
    // The shared pointer keeps the task alive after the controller drops it, so its final state
    // can be read below.
    const std::shared_ptr<jqv::FieldEffectTask> pTask = jqv::FieldEffectController::getExecutiveTask();
    ASSERT_NE(std::dynamic_pointer_cast<jqv::MercenaryActivityTask>(pTask), nullptr);
    EXPECT_EQ(pTask->getPriority(), 0);
    jqv::gui::Component* pContent = pWindow->getContent();
    // The same amount appears twice, once as text and once as a picture number, so both labels
    // have to be filled.
    EXPECT_EQ(pContent->findChildComponentByName<jqv::gui::LabelTTF>("Label_Poro")->getText(), "1200");
    EXPECT_EQ(
        pContent->findChildComponentByName<jqv::gui::BMFontLabelNumber>("BMLabel_IconPoro")->getNumber(),
        1200);
    EXPECT_EQ(pContent->findChildComponentByName<jqv::gui::BMFontLabelNumber>("BMLabel_Count")->getNumber(),
              3);

    // No time counts while the report is shown.
    harness().runFor(20.0);
    // Twenty seconds is well beyond the fifteen-second limit, so a timer still running would have
    // logged a timeout by now.
    EXPECT_EQ(countOf("Timeout to show activity"), 0);
    EXPECT_TRUE(notifier().isShowing());

    tap(pWindow->getCloseButton());
    // The close takes some frames, so the test waits for the window to vanish before it looks at
    // the task.
    EXPECT_TRUE(harness().runUntil(
        [] { return WindowManager::searchWindow<jqv::MercenaryActivityWindow>() == nullptr; }, 120));
    EXPECT_EQ(pTask->getState(), jqv::FieldEffectTask::kTaskState_End);
    EXPECT_FALSE(notifier().existsActivity());
    EXPECT_FALSE(isUpdating());
}

TEST_F(DailyActivityNotifierTest, AnEmptyMercenaryMessageBeforeAnyContentEndsTheNotifierWithoutWaiting)
{
    receive(jqv::ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION);
    startFeed();
    receiveMercenary(0, 0, true);
    // The empty message removes the mercenary kind at once, before any frame has run. The next
    // step skips the login bonus, and the notifier ends without using up its fifteen seconds.
    EXPECT_THAT(notifier().getKindQueue(), ElementsAre(DailyActivity::kType_LoginBonus));
    harness().step();
    EXPECT_FALSE(notifier().existsActivity());
    EXPECT_FALSE(notifier().isEnabled());
}

TEST_F(DailyActivityNotifierTest, ASecondMercenaryActivityIsIgnoredAndZerosStillShow)
{
    receive(jqv::ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION);
    receiveMercenary(0, 0);
    // The first report wins: the window below must show 0 and 0, not 500 and 9.
    receiveMercenary(500, 9);
    startFeed();
    const std::shared_ptr<jqv::MercenaryActivityWindow> pWindow = openedWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getContent()->findChildComponentByName<jqv::gui::LabelTTF>("Label_Poro")->getText(),
              "0");
    EXPECT_EQ(pWindow->getContent()
                  ->findChildComponentByName<jqv::gui::BMFontLabelNumber>("BMLabel_Count")
                  ->getNumber(),
              0);
    // A zero fit size keeps the layout's own scale.
    harness().runFor(0.5);
    EXPECT_FLOAT_EQ(pWindow->getRoot()->getScale(), 1.0f);
}

TEST_F(DailyActivityNotifierTest, TheBackgroundAndTheCloseButtonTogetherCloseOnceAndCallBackOnce)
{
    receive(jqv::ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION);
    receiveMercenary(10, 1);
    startFeed();
    const std::shared_ptr<jqv::MercenaryActivityWindow> pWindow = openedWindow();
    ASSERT_NE(pWindow, nullptr);
    harness().runFor(0.5);
    // All three requests come before the next frame, while the window still exists. They must lead
    // to one close and one callback, and leave the notifier with nothing to wait for.
    pWindow->close();
    pWindow->close();
    pWindow->callbackButtonClick(nullptr, nullptr);
    EXPECT_TRUE(harness().runUntil(
        [] { return WindowManager::searchWindow<jqv::MercenaryActivityWindow>() == nullptr; }, 120));
    EXPECT_FALSE(notifier().existsActivity());
    EXPECT_EQ(countOf("Timeout"), 0);
}

TEST_F(DailyActivityNotifierTest, TheBackKeyClosesTheReport)
{
    receive(jqv::ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION);
    receiveMercenary(10, 1);
    startFeed();
    const std::shared_ptr<jqv::MercenaryActivityWindow> pWindow = openedWindow();
    ASSERT_NE(pWindow, nullptr);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // Handed to the window's own handler, so the test does not depend on which window would
    // receive the key.
    pWindow->onKeypadClicked(&back);
    EXPECT_TRUE(harness().runUntil(
        [] { return WindowManager::searchWindow<jqv::MercenaryActivityWindow>() == nullptr; }, 120));
    EXPECT_FALSE(notifier().existsActivity());
}

// The same fixture with no layout files in the package, for the path where the report arrives but
// its window fails to load.
class DailyActivityWithoutLayoutTest : public DailyActivityNotifierTest {
protected:
    DailyActivityWithoutLayoutTest() : DailyActivityNotifierTest(false) {}
};

TEST_F(DailyActivityWithoutLayoutTest, AReportWhoseWindowCannotBeBuiltEndsItsTaskAndTheNotifier)
{
    receive(jqv::ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION);
    receiveMercenary(10, 1);
    startFeed();
    // The message is logged when the task tries to build its window. One more frame is given so
    // that the task and the notifier can finish.
    ASSERT_TRUE(harness().runUntil(
        [this] { return countOf("The mercenary activity window could not be built.") == 1; }, 120));
    harness().step();
    // Exactly one line means that the load is tried once and not repeated on later frames.
    EXPECT_EQ(countOf("Failed to load [login Information window] file. gui/activity/activityWindow.lua"), 1);
    // A task that stayed in the queue after the failure would hold up the presentations behind it,
    // and the notifier would wait for a close that never comes.
    EXPECT_FALSE(jqv::FieldEffectController::isExistPlayingTask());
    EXPECT_FALSE(notifier().existsActivity());
    EXPECT_FALSE(notifier().isShowing());
    EXPECT_FALSE(isUpdating());
}

} // namespace
