/*
 * Checks the dark mask of the tutorial layer, which is built from four rectangles around a hole.
 * The parameterised suite tests the pure geometry of maskFrame on a 720 by 1280 screen; the
 * fixture suite drives a live layer through setMaskInfo and setMaskRect and reads the pieces'
 * opacity, size and parent. Fading and the removal of transparent pieces happen in the layer's
 * update, so those tests have to run frames before they look.
 */
#include "tutorial/overlay/TutorialHUD.h"

#include "../TutorialFixture.h"

#include "gui/SolidColorRectangle.h"

#include <gtest/gtest.h>

namespace {

using jqv::TutorialHUD;

struct FrameCase {
    const char* name;
    engine::Rect hole;
    // In the order above, below, left and right of the hole, with y growing upward. The side
    // pieces are as high as the hole, so they don't overlap the other two.
    std::array<engine::Rect, 4> pieces;
};

class TutorialHUDFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(TutorialHUDFrameTest, TheFourPiecesSurroundTheHole)
{
    const std::array<engine::Rect, 4> pieces =
        TutorialHUD::maskFrame(engine::Size(720, 1280), GetParam().hole);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(GetParam().pieces[i], pieces[i]) << "piece " << i;
    }
}

// For Middle the hole ends at y = 200 + 400 = 600, which leaves 1280 - 600 = 680 above it, and at
// x = 100 + 300 = 400, which leaves 320 to its right. With an empty hole the first piece alone
// covers the screen and the others have no area.
INSTANTIATE_TEST_SUITE_P(
    Holes, TutorialHUDFrameTest,
    ::testing::Values(FrameCase{"Middle",
                                engine::Rect(100, 200, 300, 400),
                                {engine::Rect(0, 600, 720, 680), engine::Rect(0, 0, 720, 200),
                                 engine::Rect(0, 200, 100, 400), engine::Rect(400, 200, 320, 400)}},
                      FrameCase{"WholeScreen",
                                engine::Rect(0, 0, 720, 1280),
                                {engine::Rect(0, 1280, 720, 0), engine::Rect(0, 0, 720, 0),
                                 engine::Rect(0, 0, 0, 1280), engine::Rect(720, 0, 0, 1280)}},
                      FrameCase{"Empty",
                                engine::Rect(),
                                {engine::Rect(0, 0, 720, 1280), engine::Rect(0, 0, 720, 0),
                                 engine::Rect(0, 0, 0, 0), engine::Rect(0, 0, 720, 0)}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

class TutorialHUDTest : public TutorialFixture {
protected:
    std::vector<int> opacities() const
    {
        std::vector<int> values;
        for (const auto& pPiece : m_pUI->getMaskPieces()) {
            values.push_back(pPiece->getOpacity());
        }
        return values;
    }
    int onLayer() const
    {
        int count = 0;
        for (const auto& pPiece : m_pUI->getMaskPieces()) {
            count += pPiece->getParent() == m_pUI ? 1 : 0;
        }
        return count;
    }
};

TEST_F(TutorialHUDTest, AShownMaskFadesInToItsAlphaAtTwoHundredFiftyFivePerSecond)
{
    m_pUI->setMaskInfo(true, engine::Rect(100, 200, 300, 400), 125);
    ASSERT_EQ(4U, m_pUI->getMaskPieces().size());
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), opacities());
    for (const auto& pPiece : m_pUI->getMaskPieces()) {
        EXPECT_TRUE(pPiece->isTouchEnabled());
    }

    // A quarter second at 255 per second gives about 64. The full 125 takes 125 / 255 = 0.49 s, so
    // by 0.65 s the fade has stopped there.
    harness().runFor(0.25);
    const std::vector<int> half = opacities();
    EXPECT_GT(half[0], 50);
    EXPECT_LT(half[0], 70);
    EXPECT_EQ(half, std::vector<int>(4, half[0]));

    harness().runFor(0.4);
    EXPECT_EQ((std::vector<int>{125, 125, 125, 125}), opacities());
    EXPECT_EQ(4, onLayer());
}

TEST_F(TutorialHUDTest, HidingAShownMaskRemovesItsPiecesAtOnceAndTheTransparentOnesAtTheNextUpdate)
{
    m_pUI->setMaskInfo(true, engine::Rect(100, 200, 300, 400), 125);
    harness().runFor(1.0);

    m_pUI->setMaskInfo(false, engine::Rect(), 0);

    // Four pieces are still listed and on the layer, but transparent and laid out for an empty
    // hole, hence the first one's full-screen size. The next update takes them off the layer.
    ASSERT_EQ(4U, m_pUI->getMaskPieces().size());
    EXPECT_EQ(4, onLayer());
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), opacities());
    EXPECT_EQ(engine::Size(720, 1280), m_pUI->getMaskPieces()[0]->getContentSize());
    harness().step();
    EXPECT_EQ(0, onLayer());
}

TEST_F(TutorialHUDTest, MovingTheHoleKeepsThePiecesTheirOpacity)
{
    m_pUI->setMaskInfo(true, engine::Rect(100, 200, 300, 400), 125);
    harness().runFor(1.0);

    m_pUI->setMaskRect(engine::Rect(0, 100, 720, 250));

    // The new hole ends at y = 100 + 250 = 350, leaving 1280 - 350 = 930 above it. The opacity
    // stays at 125 because moving the hole starts no new fade.
    const auto& pieces = m_pUI->getMaskPieces();
    EXPECT_EQ(engine::Vec2(0, 350), pieces[0]->getPosition());
    EXPECT_EQ(engine::Size(720, 930), pieces[0]->getContentSize());
    EXPECT_EQ(engine::Size(720, 100), pieces[1]->getContentSize());
    EXPECT_EQ(engine::Size(0, 250), pieces[2]->getContentSize());
    EXPECT_EQ((std::vector<int>{125, 125, 125, 125}), opacities());
    EXPECT_TRUE(m_pUI->isShowMask());
}

} // namespace
