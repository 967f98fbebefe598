/*
 * Checks the backdrop that BackgroundImage builds from a single texture named in the view
 * settings. The 256 by 128 picture is used four times, flipped so that the copies meet in the
 * middle of a 512 by 256 area. When the texture cannot be used, create() gives null.
 */
#include "SixthSenseViewFixture.h"

#include "sixth_sense/ui/layout/BackgroundImage.h"

#include "base/object/CCMakeShared.h"
#include "gui/Image.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::BackgroundImage;

class BackgroundImageTest : public sixthsenseview::SixthSenseViewFixture {};

TEST_F(BackgroundImageTest, OneTextureIsMirroredIntoFourQuartersMeetingAtTheCentre)
{
    startViews();
    const auto pBackground = jqv::cc_make_shared(BackgroundImage::create());
    ASSERT_TRUE(pBackground);
    EXPECT_EQ(pBackground->getContentSize(), engine::Size(512, 256));
    const auto& quarters = *pBackground->getChildComponents();
    ASSERT_EQ(quarters.size(), 4U);
    // All quarters share one position, the centre at 256, 128, and one anchor at the left edge. A
    // scale of 1 therefore covers x from 256 to 512, and -1 turns the picture over to cover 0 to
    // 256.
    const std::pair<float, float> scales[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (std::size_t index = 0; index < quarters.size(); ++index) {
        const jqv::gui::Component& quarter = *quarters[index];
        EXPECT_EQ(quarter.getScaleX(), scales[index].first) << index;
        EXPECT_EQ(quarter.getScaleY(), scales[index].second) << index;
        EXPECT_EQ(quarter.getAnchorPoint(), engine::Vec2(0.0f, 1.0f)) << index;
        EXPECT_EQ(quarter.getPosition(), engine::Vec2(256.0f, 128.0f)) << index;
        EXPECT_EQ(quarter.getContentSize(), engine::Size(256, 128)) << index;
    }
}

TEST_F(BackgroundImageTest, ATextureThatCannotBeLoadedOrAPathOutsideTheResourcesGivesNoBackdrop)
{
    // A missing file, an absolute path and a path that climbs out through ".." must all end the
    // same way, with null instead of an empty component.
    for (const char* pPath : {"gui/sixth_sense/missing.png", "/etc/passwd", "gui/../../x.png"}) {
        std::string settings = sixthsenseview::settingsJson();
        // Swaps the background path inside the settings text, so the path takes the same way into
        // the class as a configured one.
        settings.replace(settings.find(sixthsenseview::kBackground),
                         std::string(sixthsenseview::kBackground).size(), pPath);
        startViews(resourcetest::StorageContents(), settings);
        EXPECT_EQ(BackgroundImage::create(), nullptr) << pPath;
    }
}

} // namespace
