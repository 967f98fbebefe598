/*
 * Checks how the background layer fits its picture to the window: centred, enlarged until it
 * covers both sides, and never shrunk. Each test puts a generated picture, or none, into storage,
 * creates the layer and examines the one child it makes.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "base/object/CCMakeShared.h"
#include "field/background/FieldLayerBackGround.h"

#include "engine/scene/Scene.h"
#include "engine/testing/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::FieldLayerBackGround;

// Builds a plain picture of the given size with four bytes per pixel, all 255. Only the size
// matters to these tests.
std::string png(int width, int height)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// The harness's window is 720 x 1280.
class FieldLayerBackGroundTest : public resourcetest::ResourceManagerFixture {
protected:
    // Storage has to be filled before the layer is created, because the layer looks for its
    // picture there. Returns null when the layer made no child, so tests check that first.
    engine::Node* enterWithPicture(int width, int height)
    {
        startWith(
            resourcetest::StorageContents().file(FieldLayerBackGround::kPicturePath, png(width, height)));
        m_pLayer = jqv::cc_make_shared(FieldLayerBackGround::create());
        m_harness.scene().addChild(m_pLayer.get(), 0, 100);
        return m_pLayer->getChildren().empty() ? nullptr : m_pLayer->getChildren().front();
    }

    std::shared_ptr<FieldLayerBackGround> m_pLayer;
};

TEST_F(FieldLayerBackGroundTest, APictureSmallerThanTheWindowIsCentredAndScaledByTheLargerRatio)
{
    engine::Node* pBackdrop = enterWithPicture(360, 320);
    ASSERT_NE(pBackdrop, nullptr);
    EXPECT_EQ(pBackdrop->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(pBackdrop->getPosition(), engine::Vec2(360.0f, 640.0f));
    // The ratios are 720 / 360 = 2 and 1280 / 320 = 4. Using 2 would leave the height uncovered,
    // so 4 applies to both axes and the width overflows.
    EXPECT_FLOAT_EQ(pBackdrop->getScaleX(), 4.0f);
    EXPECT_FLOAT_EQ(pBackdrop->getScaleY(), 4.0f);
    EXPECT_EQ(pBackdrop->getLocalZOrder(), 0);
}

TEST_F(FieldLayerBackGroundTest, APictureWiderButShorterThanTheWindowIsScaledToItsHeight)
{
    engine::Node* pBackdrop = enterWithPicture(1440, 640);
    ASSERT_NE(pBackdrop, nullptr);
    // The width ratio is 0.5 and the height ratio 2, so the larger one wins again.
    EXPECT_FLOAT_EQ(pBackdrop->getScaleX(), 2.0f);
}

TEST_F(FieldLayerBackGroundTest, APictureLargerThanTheWindowIsNeverShrunk)
{
    engine::Node* pBackdrop = enterWithPicture(800, 1400);
    ASSERT_NE(pBackdrop, nullptr);
    EXPECT_EQ(pBackdrop->getPosition(), engine::Vec2(360.0f, 640.0f));
    // The ratios are 0.9 and about 0.91, so without a lower limit of 1 the picture would shrink.
    EXPECT_FLOAT_EQ(pBackdrop->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(pBackdrop->getScaleY(), 1.0f);
}

TEST_F(FieldLayerBackGroundTest, AMissingPictureLeavesTheLayerEmpty)
{
    // The helper always stores a picture, so this test sets up empty storage itself. The layer
    // must still be created, with only a log line to show for the missing picture.
    startWith(resourcetest::StorageContents());
    m_pLayer = jqv::cc_make_shared(FieldLayerBackGround::create());
    ASSERT_TRUE(m_pLayer);
    m_harness.scene().addChild(m_pLayer.get());
    EXPECT_TRUE(m_pLayer->getChildren().empty());
    EXPECT_TRUE(m_log.contains("FieldLayerBackGround: no picture map/background/bg_test_001.png"));
}

} // namespace
