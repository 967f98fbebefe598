/*
 * Checks the life of the notify icon, from hidden through popping in to shrinking away, by
 * advancing the harness in fractions of a second and reading the layout root's opacity, scale and
 * visibility in between. The time steps add up across a test, so changing one of them shifts the
 * later checks. The layout test calls start() itself, after replacing the layout file.
 */
#include "platform_hud/sns/AdvertisedApplicationRewardNotifyIcon.h"

#include "SnsFixture.h"

#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"

#include <gtest/gtest.h>

namespace {

using jqv::sns::AdvertisedApplicationRewardIconInfo;
using jqv::sns::AdvertisedApplicationRewardNotifyIcon;

class AdvertisedApplicationRewardNotifyIconTest : public snstest::SnsFixture {
protected:
    // This also starts the fixture, so a test calls it once and does not call start() as well.
    AdvertisedApplicationRewardNotifyIcon* notifyIcon()
    {
        start();
        auto* pIcon = AdvertisedApplicationRewardNotifyIcon::create(
            AdvertisedApplicationRewardIconInfo(snstest::reward(2, 0, 4)));
        if (pIcon) {
            root().addChildComponent(pIcon);
        }
        return pIcon;
    }
};

TEST_F(AdvertisedApplicationRewardNotifyIconTest, StartsHiddenWithTheRewardInItsGroup)
{
    AdvertisedApplicationRewardNotifyIcon* pIcon = notifyIcon();
    ASSERT_NE(pIcon, nullptr);
    EXPECT_FALSE(pIcon->isShown());
    EXPECT_FALSE(pIcon->getLayoutRoot()->isVisible());
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(120, 120));
    EXPECT_EQ(pIcon->getRewardIcon()->getInfo().gem(), 4);
}

TEST_F(AdvertisedApplicationRewardNotifyIconTest, ShowPopsInOnceAndHideShrinksAwayOnce)
{
    AdvertisedApplicationRewardNotifyIcon* pIcon = notifyIcon();
    ASSERT_NE(pIcon, nullptr);
    jqv::gui::Component* pRoot = pIcon->getLayoutRoot();
    // Hiding an icon that is not shown must do nothing, which the absence of running actions
    // proves.
    pIcon->hide();
    EXPECT_EQ(pRoot->getNumberOfRunningActions(), 0u);

    pIcon->show();
    // show() applies the starting state at once, before a frame runs, so the icon cannot flash at
    // full size.
    EXPECT_EQ(pRoot->getOpacity(), 0);
    EXPECT_EQ(pRoot->getScale(), 0.0f);
    harness().runFor(0.2);
    pIcon->show();
    // The second show does not restart the animation: halfway through, the fade has gone on.
    EXPECT_GT(pRoot->getOpacity(), 0);
    // By now 0.6 s have passed since the first show(), enough for the pop-in to end at full
    // opacity and scale.
    harness().runFor(0.4);
    EXPECT_TRUE(pRoot->isVisible());
    EXPECT_EQ(pRoot->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pRoot->getScale(), 1.0f);

    pIcon->hide();
    harness().runFor(0.2);
    // The fade waits 0.247 s.
    EXPECT_EQ(pRoot->getOpacity(), 255);
    EXPECT_TRUE(pRoot->isVisible());
    // This is 0.45 s after hide(): the 0.247 s wait is over and the fade has had about 0.2 s to
    // finish. The root must then be invisible, not merely transparent.
    harness().runFor(0.25);
    EXPECT_EQ(pRoot->getOpacity(), 0);
    EXPECT_FALSE(pRoot->isVisible());
    EXPECT_FALSE(pIcon->isShown());
}

TEST_F(AdvertisedApplicationRewardNotifyIconTest, ALayoutWithoutItsGroupMakesNoIcon)
{
    package().file(AdvertisedApplicationRewardNotifyIcon::kLayoutFile, R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "notifyIcon" })
end
)");
    start();
    // The layout consists of a bare root without the group for the reward, so creation fails as a
    // whole and returns null.
    EXPECT_EQ(AdvertisedApplicationRewardNotifyIcon::create(AdvertisedApplicationRewardIconInfo()), nullptr);
}

} // namespace
