/*
 * Checks a label whose outline is made of four shifted copies of its text behind the fill. Setters
 * change the measured size at once but leave the sprites alone until the next draw, so the tests
 * step the harness whenever they need new sprites. Comparing sprite pointers before and after a
 * step tells whether a rebuild took place. Further tests cover switching the edge off and on,
 * pixel scaling and blending.
 */
#include "GuiFixture.h"

#include "gui/GUIType.h"
#include "gui/LabelEdge.h"

#include "engine/loop/Director.h"
#include "engine/pictures/Sprite.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::LabelEdge;

// The built-in font: a narrow character advances half the size, a line is 1.25 sizes high.
class LabelEdgeTest : public GuiFixture {
protected:
    // Puts the label in the scene and runs one step, because its sprites are built by a draw. The
    // returned reference keeps the label alive for the test.
    engine::RefPtr<LabelEdge> shown(LabelEdge* pLabel)
    {
        scene().addChild(pLabel);
        harness().step();
        return engine::RefPtr<LabelEdge>(pLabel);
    }
};

TEST_F(LabelEdgeTest, FourEdgeSpritesLieOnePointOutsideTheFillOnEverySide)
{
    const auto pLabel = shown(LabelEdge::create("abc", "Arial", 20.0f));
    ASSERT_TRUE(pLabel);
    EXPECT_EQ(pLabel->getGUIType(), jqv::gui::kGUI_LabelEdge);
    // Three characters of 10 are 30 wide, and one line is 20 x 1.25 = 25 high. The outline adds
    // nothing to this size.
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(30.0f, 25.0f));
    ASSERT_NE(pLabel->getFillSprite(), nullptr);
    ASSERT_EQ(pLabel->getEdgeSprites().size(), 4u);
    std::vector<engine::Vec2> offsets;
    for (const auto& pEdge : pLabel->getEdgeSprites()) {
        offsets.push_back(pEdge->getPosition());
        EXPECT_EQ(pEdge->getColor(), engine::Color3B(0, 0, 0));
        // Edge and fill share one texture and differ in colour and position, so the text is
        // rendered once for all five sprites.
        EXPECT_EQ(pEdge->getTexture(), pLabel->getFillSprite()->getTexture());
        EXPECT_EQ(pEdge->getContentSize(), pLabel->getContentSize());
    }
    // The order of the corners is part of the check, as ElementsAre compares element by element.
    EXPECT_THAT(offsets, ::testing::ElementsAre(engine::Vec2(1.0f, 1.0f), engine::Vec2(-1.0f, 1.0f),
                                                engine::Vec2(1.0f, -1.0f), engine::Vec2(-1.0f, -1.0f)));
    EXPECT_EQ(pLabel->getFillSprite()->getPosition(), engine::Vec2());
    EXPECT_EQ(pLabel->getFillSprite()->getColor(), engine::Color3B(255, 255, 255));
    // Drawn over the outline.
    EXPECT_EQ(pLabel->getChildren().back(), pLabel->getFillSprite());
}

TEST_F(LabelEdgeTest, AnEmptyTextHasNoSize)
{
    // The default label has no text, yet a draw still gives it a fill sprite, of zero size.
    const auto pLabel = shown(LabelEdge::create());
    ASSERT_TRUE(pLabel);
    EXPECT_EQ(pLabel->getContentSize(), engine::Size());
    ASSERT_NE(pLabel->getFillSprite(), nullptr);
    EXPECT_EQ(pLabel->getFillSprite()->getContentSize(), engine::Size());
}

TEST_F(LabelEdgeTest, ChangesInOneFrameRebuildOnceAtTheNextDraw)
{
    const auto pLabel = shown(LabelEdge::create("abc", "Arial", 20.0f));
    engine::Sprite* pOldFill = pLabel->getFillSprite();
    // Three changes in a row, each of which needs new sprites; they are gathered into one rebuild
    // at the next step.
    pLabel->setFontFillColor(255, 0, 0);
    pLabel->setFontSize(40.0f);
    pLabel->enableEdge(0, 0, 255);
    // The size follows at once, the pictures at the draw.
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(60.0f, 50.0f));
    EXPECT_EQ(pLabel->getFillSprite(), pOldFill);

    harness().step();
    ASSERT_NE(pLabel->getFillSprite(), pOldFill);
    // Four edges and the fill. More than five would mean that old sprites were left behind by the
    // rebuild.
    EXPECT_EQ(pLabel->getChildren().size(), 5u);
    EXPECT_EQ(pLabel->getFillSprite()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(pLabel->getEdgeSprites().front()->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(pLabel->getFillSprite()->getContentSize(), engine::Size(60.0f, 50.0f));

    engine::Sprite* pRebuilt = pLabel->getFillSprite();
    harness().step();
    // A step without changes must keep the sprites, or the text would be rendered again every
    // frame.
    EXPECT_EQ(pLabel->getFillSprite(), pRebuilt);
}

TEST_F(LabelEdgeTest, DisablingTheEdgeHidesItAtOnceAndEnablingRebuildsIt)
{
    const auto pLabel = shown(LabelEdge::create("ab", "Arial", 20.0f));
    engine::Sprite* pFill = pLabel->getFillSprite();
    // Switching the edge off hides the existing sprites and asks for no rebuild, which is why the
    // fill is still the same object after the step.
    pLabel->disableEdge();
    EXPECT_FALSE(pLabel->isEdgeEnabled());
    for (const auto& pEdge : pLabel->getEdgeSprites()) {
        EXPECT_FALSE(pEdge->isVisible());
    }
    harness().step();
    EXPECT_EQ(pLabel->getFillSprite(), pFill);

    // Switching it on again does rebuild, so pointers to the old fill or edges must not be kept
    // across it.
    pLabel->enableEdge(engine::Color3B(0, 0, 0));
    harness().step();
    EXPECT_NE(pLabel->getFillSprite(), pFill);
    ASSERT_EQ(pLabel->getEdgeSprites().size(), 4u);
    EXPECT_TRUE(pLabel->getEdgeSprites().front()->isVisible());
}

TEST_F(LabelEdgeTest, TheTextIsRenderedInPixelsAndSizedInPoints)
{
    // Set before the label is created, so that its first rendering already uses the factor.
    engine::Director::getInstance().setContentScaleFactor(2.0f);
    const auto pLabel = shown(LabelEdge::create("abc", "Arial", 20.0f));
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(30.0f, 25.0f));
    // The texture is 30 points x 2 = 60 pixels wide, while the label and its sprite stay 30 points
    // wide.
    EXPECT_EQ(pLabel->getFillSprite()->getTexture()->getUploadedWidth(), 60);
    EXPECT_EQ(pLabel->getFillSprite()->getContentSize(), engine::Size(30.0f, 25.0f));
}

TEST_F(LabelEdgeTest, ACustomBlendReachesEverySprite)
{
    const auto pLabel = shown(LabelEdge::create("a", "Arial", 20.0f));
    // The present fill sprite takes the blend without waiting for a draw.
    pLabel->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    EXPECT_EQ(pLabel->getFillSprite()->getBlendFunc(), engine::gfx::BlendFunc::kAdditive);
    // A new text forces new sprites, and these must get the stored blend as well, not the default.
    pLabel->setText("b");
    harness().step();
    for (const auto& pEdge : pLabel->getEdgeSprites()) {
        EXPECT_EQ(pEdge->getBlendFunc(), engine::gfx::BlendFunc::kAdditive);
    }
}

} // namespace
