/*
 * Checks how one sky colour with components from 0 to 510 is split over two full-screen colour
 * layers, one that darkens by multiplying and one that brightens by adding. The blender puts both
 * layers under a node it is given, and the tests read them back from that node by tag after a
 * blend. They also cover the neutral start, clamping at both ends, and what happens with no node
 * or a removed layer.
 */
#include "field/weather/SkyColorBlender.h"

#include "engine/gfx/BlendFunc.h"
#include "engine/math/Color3B.h"
#include "engine/scene/ColorLayer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color3B;
using engine::gfx::BlendFactor;
using jqv::SkyColor;
using jqv::SkyColorBlender;

class SkyColorBlenderTest : public ::testing::Test {
protected:
    engine::ColorLayer& layer(int tag)
    {
        // The child must exist, since the pointer is dereferenced before the cast. A child of
        // another type makes the reference cast throw, which fails the test.
        return dynamic_cast<engine::ColorLayer&>(*m_pNode->getChildByTag(tag));
    }

    engine::testing::Harness m_harness;
    // Declared before the blender because the blender's initialiser below takes this node.
    engine::RefPtr<engine::Node> m_pNode{engine::Node::create()};
    std::unique_ptr<SkyColorBlender> m_pBlender = SkyColorBlender::create(m_pNode.get());
};

TEST_F(SkyColorBlenderTest, AMultiplyingAndAnAddingLayerStartNeutral)
{
    ASSERT_TRUE(m_pBlender);
    engine::ColorLayer& dark = layer(SkyColorBlender::kDarkLayerTag);
    engine::ColorLayer& bright = layer(SkyColorBlender::kBrightLayerTag);
    EXPECT_EQ(dark.getLocalZOrder(), 0);
    EXPECT_EQ(bright.getLocalZOrder(), 5);
    EXPECT_EQ(dark.getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(bright.getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(dark.getOpacity(), 255);
    EXPECT_EQ(bright.getOpacity(), 255);
    // Zero and SrcColor give destination times source, so white leaves the picture unchanged. The
    // bright layer adds its source to the destination, so black is its neutral colour.
    EXPECT_EQ(dark.getBlendFunc(), (engine::gfx::BlendFunc{BlendFactor::Zero, BlendFactor::SrcColor}));
    EXPECT_EQ(bright.getBlendFunc(), (engine::gfx::BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One}));
    // The bright layer is added first.
    EXPECT_EQ(m_pNode->getChildren().front(), &bright);
}

TEST_F(SkyColorBlenderTest, ComponentsUpTo255DarkenAndAbove255Brighten)
{
    struct Case {
        SkyColor sky;
        Color3B dark;
        Color3B bright;
    };
    // A component splits into min(value, 255) for the dark layer and the part above 255 for the
    // bright one: 300 gives 255 and 45, 128 gives 128 and 0. A sky of 0, 0, 0 is the exception: it
    // resets both layers to neutral instead of turning the screen black.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}},
        {{300, 128, 0}, {255, 128, 0}, {45, 0, 0}},
        {{255, 255, 255}, {255, 255, 255}, {0, 0, 0}},
        {{510, 256, 100}, {255, 255, 100}, {255, 1, 0}},
        // Outside 0..510 the components are held at the ends of the range instead of wrapping.
        {{-20, 900, 511}, {0, 255, 255}, {0, 255, 255}},
    };
    for (const Case& c : cases) {
        m_pBlender->blendColor(c.sky);
        EXPECT_EQ(layer(SkyColorBlender::kDarkLayerTag).getColor(), c.dark)
            << c.sky.r << "," << c.sky.g << "," << c.sky.b;
        EXPECT_EQ(layer(SkyColorBlender::kBrightLayerTag).getColor(), c.bright)
            << c.sky.r << "," << c.sky.g << "," << c.sky.b;
    }
}

TEST_F(SkyColorBlenderTest, NoNodeGivesNoBlenderAndMissingLayersAreLeftAlone)
{
    EXPECT_EQ(SkyColorBlender::create(nullptr), nullptr);
    m_pNode->removeChildByTag(SkyColorBlender::kDarkLayerTag);
    // Red 300 would set the bright layer to 45 if it were still updated alone. Its staying black
    // shows that one missing layer stops the whole blend.
    m_pBlender->blendColor({300, 0, 0});
    EXPECT_EQ(layer(SkyColorBlender::kBrightLayerTag).getColor(), Color3B(0, 0, 0));
}

} // namespace
