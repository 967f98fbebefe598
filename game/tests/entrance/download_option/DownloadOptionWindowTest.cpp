/*
 * Opens the background download window and checks how a choice is shown, stored and answered.
 * open() starts the entrance, links a root component to the window manager and creates the window
 * with a callback that counts closes in m_closed; the tests then tap buttons and run the clock.
 * Two tests skip open(): one needs to see the rows in mid-slide, the other starts the entrance
 * with an altered layout file.
 */
#include "../EntranceFixture.h"

#include "entrance/download_option/BackgroundPatchMode.h"
#include "entrance/download_option/DownloadOptionWindow.h"
#include "gui/GUIEvent.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::download_option::DownloadOptionWindow;
using jqv::gui::WindowManager;
namespace download_option = jqv::download_option;

class DownloadOptionWindowTest : public EntranceFixture {
protected:
    ~DownloadOptionWindowTest() override
    {
        // The manager lets go of the root before it leaves the scene. The root is null in tests
        // that never call open().
        WindowManager::unlinkToRender();
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
    }

    // Opens the window through the window manager and waits until it takes taps.
    std::shared_ptr<DownloadOptionWindow> open()
    {
        startEntrance();
        m_pWindowRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        scene().addChild(m_pWindowRoot.get(), 3);
        WindowManager::linkToRender(m_pWindowRoot);
        WindowManager::createWindow<DownloadOptionWindow>({}, std::function<void()>([this] { ++m_closed; }));
        harness().runFor(0.5);
        // The window is looked up by its type, the same lookup the tests later use to see that it
        // has gone.
        return WindowManager::searchWindow<DownloadOptionWindow>();
    }

    static std::string normalImageOf(const jqv::gui::Button* pButton)
    {
        // A component that is no image, or none at all, gives an empty path, so a comparison fails
        // instead of crashing.
        const auto* pImage = dynamic_cast<const jqv::gui::Image*>(pButton->getNormalComponent());
        return pImage ? pImage->getResourcePath() : "";
    }

    static void tap(jqv::gui::Component* pButton)
    {
        // The event goes directly to the button's handlers, so its place on the screen plays no
        // part.
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
    int m_closed = 0;
};

TEST_F(DownloadOptionWindowTest, WithNothingStoredOnIsSelected)
{
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getSelectedMode(), download_option::kBackgroundPatchModeOn);
    EXPECT_EQ(normalImageOf(pWindow->getButton(download_option::kBackgroundPatchModeOn)),
              "gui/title/takeover03_button01_on.png");
    EXPECT_EQ(normalImageOf(pWindow->getButton(download_option::kBackgroundPatchModeOff)),
              "gui/title/takeover03_button02_off.png");
    EXPECT_EQ(pWindow->getButton(download_option::kBackgroundPatchModeNone), nullptr);
    EXPECT_FALSE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_Opaque));
    EXPECT_TRUE(pWindow->getButton(download_option::kBackgroundPatchModeOn)->isTouchEnabled());
}

TEST_F(DownloadOptionWindowTest, TappingTheSelectedChoiceClosesWithoutWriting)
{
    const auto pWindow = open();
    tap(pWindow->getButton(download_option::kBackgroundPatchModeOn));
    harness().runFor(0.5);
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(WindowManager::searchWindow<DownloadOptionWindow>(), nullptr);
    // On was only the default: confirming it must not turn it into a stored choice.
    EXPECT_EQ(commonFile(0), "");
}

TEST_F(DownloadOptionWindowTest, TheOtherChoiceIsStoredAtOnceBlinksAndCloses)
{
    const auto pWindow = open();
    jqv::gui::Button* pOff = pWindow->getButton(download_option::kBackgroundPatchModeOff);
    tap(pOff);
    // No frame has run since the tap, so the mode is written within the tap's handler and not
    // after the blink.
    EXPECT_EQ(commonFile(0), R"({"clientVersionCode":"1","mode":"off"})");
    // Keeps a second tap from starting another choice while the blink runs.
    EXPECT_FALSE(pOff->isTouchEnabled());
    // The first blink shows neither choice selected.
    harness().step();
    EXPECT_EQ(normalImageOf(pOff), "gui/title/takeover03_button02_off.png");
    harness().runFor(0.04);
    EXPECT_EQ(normalImageOf(pOff), "gui/title/takeover03_button02_on.png");
    EXPECT_EQ(m_closed, 0);
    // The remaining blinks and the closing fit into 0.7 s; the callback had not yet come in the
    // blink's first frames.
    harness().runFor(4 * 0.1 + 0.3);
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(WindowManager::searchWindow<DownloadOptionWindow>(), nullptr);
    EXPECT_EQ(download_option::loadBackgroundPatchMode(), download_option::kBackgroundPatchModeOff);
}

TEST_F(DownloadOptionWindowTest, LeavingDuringTheBlinkKeepsTheNewMode)
{
    const auto pWindow = open();
    tap(pWindow->getButton(download_option::kBackgroundPatchModeOff));
    harness().runFor(0.1);
    // Closes the window from outside in the middle of the blink. The second that follows outlasts
    // the blink, so a step left over from it would run here, and the mode must still be the one
    // written at the tap.
    WindowManager::closeWindow(pWindow);
    harness().runFor(1.0);
    EXPECT_EQ(WindowManager::searchWindow<DownloadOptionWindow>(), nullptr);
    EXPECT_EQ(download_option::loadBackgroundPatchMode(), download_option::kBackgroundPatchModeOff);
}

TEST_F(DownloadOptionWindowTest, TheBackKeyClosesOnceAndANullKeyIsReported)
{
    const auto pWindow = open();
    pWindow->onKeypadClicked(nullptr);
    EXPECT_TRUE(log().contains("Assert failed: nullにはならん"));
    EXPECT_EQ(m_closed, 0);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    // Pressed again before any frame has run, with the window already closing: the callback must
    // still come only once.
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.5);
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(WindowManager::searchWindow<DownloadOptionWindow>(), nullptr);
}

TEST_F(DownloadOptionWindowTest, TheRowsSlideInOneAfterAnother)
{
    startEntrance();
    // Made without the manager, because open() runs for 0.5 s and the slide would be over by then.
    const engine::RefPtr<DownloadOptionWindow> pWindow = DownloadOptionWindow::create([] {});
    ASSERT_NE(pWindow, nullptr);
    scene().addChild(pWindow.get());
    jqv::gui::Component* pGroup =
        pWindow->getButton(download_option::kBackgroundPatchModeOn)->getParentComponent();
    const std::vector<engine::Node*> rows = pGroup->getChildren();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getOpacity(), 0);
    // The row starts 50 short of its resting place at 200 and fully transparent.
    EXPECT_FLOAT_EQ(rows[0]->getPositionX(), 150.0f);
    // At 0.31 s the first row has arrived while the third is still fading in; 0.1 s later, at 0.41
    // s, the third is opaque too.
    harness().runFor(0.2 + 0.1 + 0.01);
    EXPECT_EQ(rows[0]->getOpacity(), 255);
    EXPECT_FLOAT_EQ(rows[0]->getPositionX(), 200.0f);
    EXPECT_LT(rows[2]->getOpacity(), 255);
    harness().runFor(0.1);
    EXPECT_EQ(rows[2]->getOpacity(), 255);
    pWindow->removeFromParent();
}

TEST_F(DownloadOptionWindowTest, AMissingLayoutReportsTheCloseAtOnce)
{
    startEntrance({{DownloadOptionWindow::kLayoutFile, "missing"}});
    int closed = 0;
    // No window comes back that could report a close later, so create() calls the callback itself
    // before it returns null; no frame is run in between.
    EXPECT_EQ(DownloadOptionWindow::create([&closed] { ++closed; }), nullptr);
    EXPECT_EQ(closed, 1);
}

} // namespace
