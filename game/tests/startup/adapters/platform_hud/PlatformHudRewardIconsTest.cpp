/*
 * Tests that an invitation reward of the sixth-sense category shows the icon that the reward-icon
 * port supplies. The fixture puts the picture for icon 77 into the package before it calls
 * start(), and holds the port for the length of the test. The test then creates the reward and
 * inspects what was placed under its groupContent.
 */
#include "startup/adapters/platform_hud/PlatformHudRewardIcons.h"

#include "../../../platform_hud/sns/SnsFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/Image.h"
#include "item/ItemPaths.h"
#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"
#include "sixth_sense/ui/layout/SixthSenseRewardIcon.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::SixthSenseRewardIcon;
using jqv::sns::AdvertisedApplicationRewardIcon;
using jqv::sns::AdvertisedApplicationRewardIconInfo;

class PlatformHudRewardIconsTest : public snstest::SnsFixture {
protected:
    PlatformHudRewardIconsTest()
    {
        package().file(jqv::item::createLotItemResourcePathIcon(0, 77),
                       png(80, 80, engine::Color4B(0, 0, 255, 255)));
        start();
    }

    testkit::ScopedPort<jqv::sns::RewardIconPort> m_rewards{std::make_unique<jqv::PlatformHudRewardIcons>()};
};

TEST_F(PlatformHudRewardIconsTest, AnInvitationRewardOfASixthSenseShowsItsRealRewardIconWithoutTouches)
{
    // Capturing starts before the icon is created and takes in low severities, so the last check
    // would also find a "not wired" line logged as a mere note.
    log().captureEverySeverity();
    AdvertisedApplicationRewardIcon* pReward =
        AdvertisedApplicationRewardIcon::create(AdvertisedApplicationRewardIconInfo(
            snstest::reward(1, 0, 0, AdvertisedApplicationRewardIcon::kSixthSenseCategoryID, 77)));
    ASSERT_NE(pReward, nullptr);
    root().addChildComponent(pReward);
    auto* pContent = pReward->findChildComponentByName("groupContent");
    ASSERT_NE(pContent, nullptr);
    ASSERT_EQ(pContent->getChildComponents()->size(), 1U);
    auto* pIcon = dynamic_cast<SixthSenseRewardIcon*>(pContent->getChildComponents()->front().get());
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getId(), 77U);
    // The size belongs to the icon and not to its picture: the packaged file is 80 by 80, the icon
    // 90 by 90.
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(90, 90));
    EXPECT_EQ(pIcon->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(pIcon->isTouchEnabled());
    EXPECT_EQ(pIcon->getPicture()->getResourcePath(), jqv::item::createLotItemResourcePathIcon(0, 77));
    EXPECT_FALSE(log().contains("not wired"));
}

} // namespace
