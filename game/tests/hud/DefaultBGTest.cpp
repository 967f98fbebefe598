/*
 * Checks when the shared background shows its base picture and its black backdrop as windows open,
 * close and come to the front. No window passes through the real stack: the tests make windows
 * with chosen attributes, dispatch the stack's events by hand and then read visibility and opacity
 * from the background instance. The fixture puts that instance in the running scene and terminates
 * it after the test.
 */
#include "hud/DefaultBG.h"

#include "../gui/PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Window.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::DefaultBG;
using jqv::gui::WindowManager;

// The background on the running scene over a package with its base picture; the window stack's
// events are raised as the stack raises them.
class DefaultBGTest : public PictureFixture {
protected:
    DefaultBGTest()
    {
        resourcetest::StorageContents package;
        package.file(DefaultBG::kBaseImage, png(20, 20, engine::Color4B(80, 60, 40, 255)));
        // The package with the base picture is started before the background is first asked for,
        // so the picture can be found.
        startWith(package);
        scene().addChild(DefaultBG::getInstance());
    }

    ~DefaultBGTest() override { DefaultBG::terminate(); }

    static std::shared_ptr<jqv::gui::Window> window(std::uint32_t attributes)
    {
        auto pWindow = jqv::cc_make_shared(jqv::gui::Window::create());
        pWindow->setAttributes(attributes);
        return pWindow;
    }

    static void raise(WindowManager::EventType type, const std::shared_ptr<jqv::gui::Window>& pWindow,
                      WindowManager::State state = WindowManager::Succeeded)
    {
        WindowManager::Event.dispatchEvent(
            type, std::make_shared<WindowManager::EventArgs>(WindowManager::EventArgs{state, pWindow, 1}));
    }

    static bool baseShown() { return DefaultBG::getInstance()->getBaseImage()->isVisible(); }
    static jqv::gui::SolidColorRectangle& black() { return *DefaultBG::getInstance()->getBlackBackground(); }
};

TEST_F(DefaultBGTest, TheBaseStaysBehindOpaqueWindowsUntilTheLastCloses)
{
    const auto pFirst = window(jqv::gui::kWindowAttribute_Opaque);
    const auto pSecond = window(jqv::gui::kWindowAttribute_Opaque);
    raise(WindowManager::kEventType_WindowCreated, pFirst);
    raise(WindowManager::kEventType_WindowCreated, pSecond);
    EXPECT_TRUE(baseShown());

    // The open opaque windows go from two to one here and to none below; only the second close may
    // hide the base.
    raise(WindowManager::kEventType_WindowClosed, pFirst);
    EXPECT_TRUE(baseShown());
    raise(WindowManager::kEventType_WindowClosed, pSecond);
    EXPECT_FALSE(baseShown());
}

TEST_F(DefaultBGTest, AFailedRequestAndAWindowThatIsNotOpaqueLeaveTheBaseHidden)
{
    // Each event fails one condition alone: this window is opaque but its request failed, while
    // the next request succeeded for a window with no attributes.
    raise(WindowManager::kEventType_WindowCreated, window(jqv::gui::kWindowAttribute_Opaque),
          WindowManager::Failed);
    raise(WindowManager::kEventType_WindowCreated, window(0));

    EXPECT_FALSE(baseShown());
}

TEST_F(DefaultBGTest, TheBackdropFadesInForAWindowThatAsksAndOutWhenAnotherComesToTheFront)
{
    // Kept in a variable because the later event has to name this same window again.
    const auto pPlain = window(0);
    raise(WindowManager::kEventType_WindowCreated, pPlain);
    raise(WindowManager::kEventType_WindowCreated, window(jqv::gui::kWindowAttribute_BlackBackground));
    // The fade runs over frames, so time must pass before the final opacity is compared.
    harness().runFor(0.1);
    EXPECT_TRUE(black().isVisible());
    EXPECT_EQ(DefaultBG::kBlackOpacity, black().getOpacity());

    raise(WindowManager::kEventType_BringToFront, pPlain);
    harness().runFor(0.1);
    EXPECT_EQ(0, black().getOpacity());
    EXPECT_FALSE(black().isVisible());
}

TEST_F(DefaultBGTest, LeavingTheSceneForgetsTheOpenWindows)
{
    raise(WindowManager::kEventType_WindowCreated, window(jqv::gui::kWindowAttribute_Opaque));
    DefaultBG::getInstance()->removeFromParent();

    EXPECT_FALSE(baseShown());
    scene().addChild(DefaultBG::getInstance());
    // A single new opaque window shows the base again, so the background still hears events after
    // it rejoins the scene.
    raise(WindowManager::kEventType_WindowCreated, window(jqv::gui::kWindowAttribute_Opaque));
    EXPECT_TRUE(baseShown());
}

} // namespace
