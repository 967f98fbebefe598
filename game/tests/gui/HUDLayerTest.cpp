/*
 * Checks how a HUD layer derives its design size and scale from the window. One design side is
 * given, and the other follows from the window's proportions. Each test sets the frame size before
 * it creates a layer, since the layer takes its measures from the window at creation.
 */
#include "GuiFixture.h"

#include "gui/HUDLayer.h"

#include "engine/loop/Director.h"

namespace {

using jqv::HUDLayer;

class HUDLayerTest : public GuiFixture {
protected:
    void windowOf(float width, float height)
    {
        engine::Director::getInstance().getView().setFrameSize(engine::Size(width, height));
    }
};

TEST_F(HUDLayerTest, AHorizontalLayerHasTheDesignWidthAndSpansTheWindow)
{
    windowOf(1080, 1920);

    HUDLayer* pLayer = HUDLayer::createWithHorizontal(720);

    EXPECT_EQ(pLayer->getDesignSize(), engine::Size(720, 1280));
    EXPECT_EQ(pLayer->getContentSize(), engine::Size(720, 1280));
    EXPECT_FLOAT_EQ(pLayer->getScale(), 1.5f);
    EXPECT_EQ(pLayer->getAnchorPoint(), engine::Vec2(0, 0));
    // The anchor at the corner keeps the scaled box at the origin: 720 x 1.5 = 1080 and 1280 x 1.5
    // = 1920.
    EXPECT_EQ(pLayer->getBoundingBox(), engine::Rect(0, 0, 1080, 1920));
}

TEST_F(HUDLayerTest, ByDefaultTheDesignWidthIs720)
{
    windowOf(1440, 2560);

    EXPECT_EQ(HUDLayer::create()->getDesignSize(), engine::Size(720, 1280));
    EXPECT_FLOAT_EQ(HUDLayer::create()->getScale(), 2.0f);
}

TEST_F(HUDLayerTest, AVerticalLayerHasTheDesignHeight)
{
    windowOf(1080, 2340);

    HUDLayer* pLayer = HUDLayer::createWithVertical(1280);

    EXPECT_FLOAT_EQ(pLayer->getDesignSize().height, 1280.0f);
    // The free side keeps the window's proportions: 1280 x 1080 / 2340 is about 590.77.
    EXPECT_NEAR(pLayer->getDesignSize().width, 590.77f, 0.01f);
    EXPECT_FLOAT_EQ(pLayer->getScale(), 2340.0f / 1280.0f);
}

} // namespace
