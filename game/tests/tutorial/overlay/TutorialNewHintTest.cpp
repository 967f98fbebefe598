/*
 * Checks the jumping letter hint that a tutorial layer makes with startNewHint. The hint is a node
 * whose children, tagged 0 to 3, are the letters, and each letter holds a front label and a shadow
 * label under their own tags. The tests find these parts by tag, then run the clock to follow the
 * wave and the fade after close().
 */
#include "tutorial/overlay/TutorialNewHint.h"

#include "../TutorialFixture.h"

#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

namespace {

using jqv::TutorialNewHint;

class TutorialNewHintTest : public TutorialFixture {
protected:
    TutorialNewHint* hint() { return m_pUI->startNewHint(engine::Vec2(200, 300), engine::Vec2(10, 5), 1008); }
};

TEST_F(TutorialNewHintTest, FourLettersWithShadowsStandSeventeenPointsApart)
{
    TutorialNewHint* pHint = hint();
    ASSERT_NE(nullptr, pHint);
    EXPECT_EQ(engine::Vec2(210, 305), pHint->getPosition());
    EXPECT_EQ(1008, pHint->getTag());
    const char* letters[] = {"N", "E", "W", " !"};
    for (int i = 0; i < 4; ++i) {
        engine::Node* pLetter = pHint->getChildByTag(i);
        ASSERT_NE(nullptr, pLetter);
        EXPECT_FLOAT_EQ(17.0F * static_cast<float>(i), pLetter->getPositionX());
        auto* pFront =
            dynamic_cast<engine::TextLabel*>(pLetter->getChildByTag(TutorialNewHint::kFrontLabelTag));
        auto* pShadow =
            dynamic_cast<engine::TextLabel*>(pLetter->getChildByTag(TutorialNewHint::kShadowLabelTag));
        ASSERT_NE(nullptr, pFront);
        ASSERT_NE(nullptr, pShadow);
        EXPECT_EQ(letters[i], pFront->getString());
        EXPECT_EQ(engine::Color3B(246, 246, 85), pFront->getColor());
        EXPECT_EQ(175, pShadow->getOpacity());
        EXPECT_EQ(engine::Vec2(2, -2), pShadow->getPosition());
    }
}

TEST_F(TutorialNewHintTest, TheLettersJumpInTurnAndTheWaveRepeatsEveryTwoAndAHalfSeconds)
{
    TutorialNewHint* pHint = hint();
    engine::Node* pFirst = pHint->getChildByTag(0);
    engine::Node* pLast = pHint->getChildByTag(3);

    // The letters start one after another: at 0.1 s the first is in the air while the last has yet
    // to leave the ground. By 1.1 s both are down again.
    harness().runFor(0.1);
    EXPECT_GT(pFirst->getPositionY(), 0.0F);
    EXPECT_FLOAT_EQ(0.0F, pLast->getPositionY());
    harness().runFor(1.0);
    EXPECT_NEAR(0.0F, pFirst->getPositionY(), 0.01F);
    EXPECT_NEAR(0.0F, pLast->getPositionY(), 0.01F);

    // Brings the clock to 2.6 s, a tenth of a second into the second wave, where the first letter
    // was also up in the first one.
    harness().runFor(2.5 - 1.1 + 0.1);
    EXPECT_GT(pFirst->getPositionY(), 0.0F);
}

TEST_F(TutorialNewHintTest, AClosedHintFadesForHalfASecondThenRemovesItself)
{
    TutorialNewHint* pHint = hint();
    harness().runFor(0.3);
    pHint->close();
    EXPECT_TRUE(pHint->isClosing());
    // Halfway through the fade the hint can still be found by its tag; at 0.55 s it has left the
    // layer.
    harness().runFor(0.25);
    EXPECT_EQ(pHint, m_pUI->getChildByTag(1008));
    harness().runFor(0.3);
    EXPECT_EQ(nullptr, m_pUI->getChildByTag(1008));
}

} // namespace
