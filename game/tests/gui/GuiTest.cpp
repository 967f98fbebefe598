/*
 * Checks the toolkit's defaults, the scale that fits or covers a design size in a window, and the
 * node placement built on that scale. The scale tests call a plain function with sizes, while the
 * node tests set the frame size first because the placement is worked out from it. The last test
 * shuts the toolkit down by hand and looks at its two singletons before and after.
 */
#include "GuiFixture.h"

#include "gui/ActionFactory.h"
#include "gui/Gui.h"
#include "gui/WindowManager.h"

#include "engine/loop/Director.h"

namespace {

using jqv::gui::CalcAdjustedScale;

TEST(GuiDefaults, AreThePortraitDesignArialAndNinetyPercent)
{
    EXPECT_EQ(jqv::gui::GetDefaultDesignSize(), engine::Size(720, 1280));
    EXPECT_EQ(jqv::gui::GetDefaultFontType(), "Arial");
    EXPECT_FLOAT_EQ(jqv::gui::GetDefaultSelectedScale(), 0.9f);
}

TEST(CalcAdjustedScale, CoversWithTheLargerRatioAndFitsWithTheSmaller)
{
    const engine::Size design(720, 1280);

    EXPECT_FLOAT_EQ(CalcAdjustedScale(jqv::gui::kAdjustNodeSizeAspectCover, design, {1080, 1920}), 1.5f);
    // The ratios are 1080/720 = 1.5 and 2340/1280 = 1.828125; cover takes the larger, fit the
    // smaller.
    EXPECT_FLOAT_EQ(CalcAdjustedScale(jqv::gui::kAdjustNodeSizeAspectCover, design, {1080, 2340}), 1.828125f);
    EXPECT_FLOAT_EQ(CalcAdjustedScale(jqv::gui::kAdjustNodeSizeAspectFit, design, {1080, 2340}), 1.5f);
    // A value that is neither cover nor fit leaves the scale at 1.
    EXPECT_FLOAT_EQ(
        CalcAdjustedScale(static_cast<jqv::gui::AdjustNodeSizeAspectType>(2), design, {1080, 2340}), 1.0f);
    // The smaller ratio here is 0/720 = 0, which would make the node vanish, so 1 is given
    // instead. Cover still finds 2560/1280 = 2.
    EXPECT_FLOAT_EQ(CalcAdjustedScale(jqv::gui::kAdjustNodeSizeAspectFit, design, {0, 2560}), 1.0f);
    EXPECT_FLOAT_EQ(CalcAdjustedScale(jqv::gui::kAdjustNodeSizeAspectCover, design, {0, 2560}), 2.0f);
}

class AdjustNodeSizeTest : public GuiFixture {};

TEST_F(AdjustNodeSizeTest, ScalesTheNodeToTheVisibleAreaAndCentresIt)
{
    engine::Director::getInstance().getView().setFrameSize(engine::Size(1080, 2340));
    engine::Node* pNode = engine::Node::create();

    jqv::gui::AdjustNodeSize(pNode, jqv::gui::kAdjustNodeSizeAspectFit);

    EXPECT_FLOAT_EQ(pNode->getScale(), 1.5f);
    // The scaled design is 1080 x 1920, so (2340 - 1920) / 2 = 210 is left below it.
    EXPECT_EQ(pNode->getPosition(), engine::Vec2(0, 210));

    jqv::gui::AdjustNodeSize(pNode, jqv::gui::kAdjustNodeSizeAspectCover, engine::Size(720, 1280));
    EXPECT_FLOAT_EQ(pNode->getScale(), 1.828125f);
    // Cover makes the design wider than the window, so the centred x is negative: (1080 - 1316.25)
    // / 2 = -118.125.
    EXPECT_FLOAT_EQ(pNode->getPositionX(), (1080 - 720 * 1.828125f) * 0.5f);
    EXPECT_FLOAT_EQ(pNode->getPositionY(), 0.0f);
}

class GuiToolkitTest : public GuiFixture {};

TEST_F(GuiToolkitTest, ComesAndGoesWithItsActionFactoryAndWindowManager)
{
    EXPECT_NE(jqv::gui::ActionFactory::getInstance(), nullptr);
    EXPECT_TRUE(jqv::gui::WindowManager::isInitialized());

    jqv::gui::terminate();

    EXPECT_EQ(jqv::gui::ActionFactory::getInstance(), nullptr);
    EXPECT_FALSE(jqv::gui::WindowManager::isInitialized());
}

} // namespace
