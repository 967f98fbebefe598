/*
 * Follows the opening scenes from the splash through the title to the host entry, and checks when
 * a touch counts and when it is ignored. Each test calls startScenes itself before it changes the
 * scene, which leaves room to remove animations first. The title tests then poll tapEnabled until
 * the intro is over.
 */
#include "EntranceSceneFixture.h"

#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_Splash.h"
#include "entrance/ReleaseScene_Title.h"
#include "gui/Button.h"
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::ReleaseScene_Title;

class ReleaseScene_TitleTest : public EntranceSceneFixture {
protected:
    // The steps let the scene change take effect, and the result is null if the title is still not
    // current. The start button does not take touches yet at this point.
    ReleaseScene_Title* openTitle()
    {
        jqv::SceneManager::changeScene(ReleaseScene_Title::create(), nullptr);
        harness().step(3);
        return current<ReleaseScene_Title>();
    }

    // Looks up the current title on each call instead of keeping a pointer, so it gives false
    // rather than touching a scene that has gone or a button not yet made.
    bool tapEnabled()
    {
        ReleaseScene_Title* pTitle = current<ReleaseScene_Title>();
        return pTitle && pTitle->getTapStartButton() && pTitle->getTapStartButton()->isTouchEnabled();
    }
};

TEST_F(ReleaseScene_TitleTest, TheSplashTakesATouchOnlyAfterItsFirstSecond)
{
    startScenes();
    jqv::SceneManager::changeScene(jqv::ReleaseScene_Splash::create(), nullptr);
    harness().runFor(0.5);
    ASSERT_NE(current<jqv::ReleaseScene_Splash>(), nullptr);

    harness().tap(engine::Vec2(100, 100));
    harness().runFor(0.2);
    EXPECT_NE(current<jqv::ReleaseScene_Splash>(), nullptr);

    // The second tap falls at about 1.7 seconds (0.5 + 0.2 + 1.0). The wait after it ends at 3.7,
    // before the splash would move on by itself, so the change has to come from the tap.
    harness().runFor(1.0);
    harness().tap(engine::Vec2(100, 100));
    EXPECT_TRUE(runUntilScene<ReleaseScene_Title>(2.0));
}

TEST_F(ReleaseScene_TitleTest, TheSplashLeadsToTheTitleByItselfAfterFiveSeconds)
{
    startScenes();
    jqv::SceneManager::changeScene(jqv::ReleaseScene_Splash::create(), nullptr);
    // The two waits enclose the fifth second: still the splash at 4.5, the title by 6.5 at the
    // latest.
    harness().runFor(4.5);
    EXPECT_NE(current<jqv::ReleaseScene_Splash>(), nullptr);
    EXPECT_TRUE(runUntilScene<ReleaseScene_Title>(2.0));
}

TEST_F(ReleaseScene_TitleTest, ATapStartsOnlyAfterTheIntroAndLeadsToTheHostEntry)
{
    startScenes();
    ReleaseScene_Title* pTitle = openTitle();
    ASSERT_NE(pTitle, nullptr);
    for (int slot = 0; slot < jqv::ReleaseScene_Entrance::kFlashPlayerSlotCount; ++slot) {
        EXPECT_NE(pTitle->getFlashPlayer(slot), nullptr) << slot;
    }
    EXPECT_FALSE(tapEnabled());

    harness().tap(engine::Vec2(360, 640));
    harness().runFor(0.2);
    EXPECT_NE(current<ReleaseScene_Title>(), nullptr);

    ASSERT_TRUE(runUntil([this] { return tapEnabled(); }, 6.0));
    // The logo entrance has played its one loop and gone.
    EXPECT_EQ(pTitle->getFlashPlayer(ReleaseScene_Title::kSlotLogoEntrance), nullptr);
    tapOn(pTitle->getTapStartButton());
    harness().step(2);
    EXPECT_FALSE(tapEnabled());
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_GetHostEntry>(3.0));
}

TEST_F(ReleaseScene_TitleTest, WithoutItsAnimationsTheTitleStillBecomesTappable)
{
    // With the logo entrance missing, its slot stays null and no end of that animation can enable
    // the button, so the title must get there without it.
    m_missingAnimations = {"start_a", "logo_a", "logo_c"};
    startScenes();
    ReleaseScene_Title* pTitle = openTitle();
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->getFlashPlayer(ReleaseScene_Title::kSlotLogoEntrance), nullptr);

    ASSERT_TRUE(runUntil([this] { return tapEnabled(); }, 4.0));
    tapOn(pTitle->getTapStartButton());
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_GetHostEntry>(3.0));
}

TEST_F(ReleaseScene_TitleTest, AWindowOverTheTitleHoldsTheTapUntilItClosesButNotAfterTheStart)
{
    startScenes();
    ReleaseScene_Title* pTitle = openTitle();
    ASSERT_TRUE(runUntil([this] { return tapEnabled(); }, 6.0));
    auto pArgs = std::make_shared<jqv::gui::WindowManager::EventArgs>();

    pTitle->onCreateWindowNotify(pArgs);
    EXPECT_FALSE(tapEnabled());
    pTitle->onCloseWindowNotify(pArgs);
    EXPECT_TRUE(tapEnabled());

    // Calls the handlers directly, with no real window. Once the start is accepted, closing a
    // window must not enable the button again, and a second start must not disturb the change to
    // the host entry.
    pTitle->onTapStart(nullptr, nullptr);
    pTitle->onCreateWindowNotify(pArgs);
    pTitle->onCloseWindowNotify(pArgs);
    EXPECT_FALSE(tapEnabled());
    pTitle->onTapStart(nullptr, nullptr);
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_GetHostEntry>(3.0));
}

} // namespace
