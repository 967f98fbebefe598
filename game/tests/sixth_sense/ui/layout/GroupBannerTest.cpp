/*
 * Checks how a GroupBanner loads its picture after a refresh. The test creates a banner, hands it
 * a Group whose third argument is the icon id, then runs the harness until the image turns visible
 * or the limit is used up. The image is hidden from the refresh until the matching load completes,
 * so visibility serves as the sign that loading is over.
 */
#include "SixthSenseViewFixture.h"

#include "sixth_sense/Group.h"
#include "sixth_sense/ui/layout/GroupBanner.h"

#include "base/object/CCMakeShared.h"
#include "gui/Image.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

namespace {

using jqv::MultiID;
using jqv::sixth_sense::Group;
using jqv::sixth_sense::GroupBanner;

// The icon id's parts are padded to three, three and five digits, so MultiID(1, 2, 3) becomes
// 001_002_00003.
constexpr const char* kFirstBanner = "gui/sixth_sense/banner/001_002_00003.png";
constexpr const char* kSecondBanner = "gui/sixth_sense/banner/001_002_00004.png";

class GroupBannerTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    void SetUp() override { startViews(); }
};

TEST_F(GroupBannerTest, TheBannerPathIsTheFormatFilledWithTheIconIdsText)
{
    const auto pBanner = jqv::cc_make_shared(GroupBanner::create());
    ASSERT_TRUE(pBanner);
    EXPECT_EQ(pBanner->getContentSize(), engine::Size(600, 120));
    EXPECT_EQ(pBanner->getImage()->getAnchor().value(), 48);
    pBanner->refresh(Group(MultiID(5U), 1, MultiID(1, 2, 3), MultiID()));
    // The load does not finish inside refresh(), so the image must still be hidden here.
    EXPECT_FALSE(pBanner->getImage()->isVisible());
    ASSERT_TRUE(harness().runUntil([&pBanner] { return pBanner->getImage()->isVisible(); }, 300));
    EXPECT_EQ(pBanner->getImage()->getResourcePath(), kFirstBanner);
}

TEST_F(GroupBannerTest, OfTwoQuickRefreshesOnlyTheLatestGroupsPictureIsShown)
{
    const auto pBanner = jqv::cc_make_shared(GroupBanner::create());
    pBanner->refresh(Group(MultiID(5U), 1, MultiID(1, 2, 3), MultiID()));
    pBanner->refresh(Group(MultiID(6U), 1, MultiID(1, 2, 4), MultiID()));
    ASSERT_TRUE(harness().runUntil([&pBanner] { return pBanner->getImage()->isVisible(); }, 300));
    // The condition never holds, so the run uses its whole limit of 20 and gives a late load of
    // the first picture time to arrive.
    harness().runUntil([] { return false; }, 20);
    EXPECT_EQ(pBanner->getImage()->getResourcePath(), kSecondBanner);
}

TEST_F(GroupBannerTest, ACompletionOfAnEarlierRefreshThatArrivesLateIsDropped)
{
    const auto pBanner = jqv::cc_make_shared(GroupBanner::create());
    pBanner->refresh(Group(MultiID(6U), 1, MultiID(1, 2, 4), MultiID()));
    jqv::Sprite* pLate = jqv::Sprite::create(kFirstBanner);
    ASSERT_NE(pLate, nullptr);
    // Delivers the first picture by hand while the banner is waiting for the second; accepting it
    // would turn the image visible at once.
    pBanner->onLoadSprite(pLate, pLate->getTextureResource());
    EXPECT_FALSE(pBanner->getImage()->isVisible());
    ASSERT_TRUE(harness().runUntil([&pBanner] { return pBanner->getImage()->isVisible(); }, 300));
    EXPECT_EQ(pBanner->getImage()->getResourcePath(), kSecondBanner);
}

TEST_F(GroupBannerTest, ABannerThatFailsToLoadStaysHidden)
{
    const auto pBanner = jqv::cc_make_shared(GroupBanner::create());
    pBanner->refresh(Group(MultiID(5U), 1, MultiID(9, 9, 9), MultiID()));
    harness().runUntil([] { return false; }, 30);
    EXPECT_FALSE(pBanner->getImage()->isVisible());
}

} // namespace
