/*
 * Checks the animated mark beside a character, whose file is loaded in the background. onRoot()
 * adds the mark to the model and loaded() runs the harness until the animation exists. A start
 * asked for earlier is remembered and carried out after the load, unless a delete comes in
 * between. The mark has a size only while it plays, and its side decides both its alignment and
 * whether it is mirrored.
 */
#include "AnimationFixture.h"

#include "character/widget/ReceiveTargetIcon.h"
#include "flash/player/FlashPlayer.h"
#include "gui/FlashAnimation.h"

namespace {

using jqv::ReceiveTargetIcon;

class ReceiveTargetIconTest : public AnimationFixture {
protected:
    ReceiveTargetIconTest()
    {
        startLayer(resourcetest::StorageContents().file(ReceiveTargetIcon::kFile, animation(20, 30)));
    }

    ReceiveTargetIcon* onRoot()
    {
        ReceiveTargetIcon* pIcon = ReceiveTargetIcon::create();
        EXPECT_NE(nullptr, pIcon);
        // The negative offset pulls the mark 30 down and 30 in towards the model, whichever side
        // it is on.
        EXPECT_NE(nullptr, m_pLayer->add(pIcon, 1, engine::Vec2(-30, -30)));
        return pIcon;
    }

    bool loaded(const ReceiveTargetIcon& icon)
    {
        // The result is false if the animation does not appear, so tests assert it before they use
        // getAnimation().
        return settleUntil([&icon] { return icon.getAnimation() != nullptr; });
    }
};

TEST_F(ReceiveTargetIconTest, TheLoadedMarkWaitsStoppedWithoutSize)
{
    ReceiveTargetIcon* pIcon = onRoot();
    EXPECT_EQ(pIcon->getType(), jqv::kWidgetType_ReceiveTargetIcon);
    EXPECT_EQ(pIcon->getContentSize(), engine::Size());
    ASSERT_TRUE(loaded(*pIcon));
    // A few more frames show that the mark does not start by itself after loading.
    harness().step(3);

    EXPECT_EQ(pIcon->getAnimation()->getPlayMode(), jqv::gui::FlashAnimation::PlayManual);
    EXPECT_FALSE(pIcon->isPlaying());
    EXPECT_TRUE(pIcon->containsChildComponent(pIcon->getAnimation()));
    EXPECT_EQ(pIcon->getContentSize(), engine::Size());
}

TEST_F(ReceiveTargetIconTest, AStartAskedForWhileLoadingPlaysOnceLoaded)
{
    ReceiveTargetIcon* pIcon = onRoot();
    // The side is also set before the animation exists and has to be applied once it does.
    pIcon->changeSide(true);
    pIcon->startAnimation();
    EXPECT_FALSE(pIcon->isPlaying());
    ASSERT_TRUE(loaded(*pIcon));

    EXPECT_TRUE(pIcon->isPlaying());
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(20, 30));
    EXPECT_EQ(pIcon->getAlignmentFlags(), ReceiveTargetIcon::kRightSideFlags);
    // Above and to the right, pulled 30 in: its lower-left corner at (40 - 30, 80 - 30).
    EXPECT_EQ(boxInRoot(*pIcon), engine::Rect(10, 50, 20, 30));
}

TEST_F(ReceiveTargetIconTest, TheSideMirrorsTheMarkAndMovesItLeft)
{
    ReceiveTargetIcon* pIcon = onRoot();
    ASSERT_TRUE(loaded(*pIcon));
    pIcon->startAnimation();
    // No side was chosen, so left is the default.
    EXPECT_EQ(pIcon->getAlignmentFlags(), ReceiveTargetIcon::kLeftSideFlags);
    EXPECT_FLOAT_EQ(pIcon->getAnimation()->getScaleX(), -1.0f);
    // On the left the mark's right edge would be at 0, so it starts at -20 + 30 = 10. On the right
    // it starts at 40 - 30 = 10, the same box, so the flags and the scale are what tell the sides
    // apart.
    EXPECT_EQ(boxInRoot(*pIcon), engine::Rect(10, 50, 20, 30));

    pIcon->changeSide(true);
    EXPECT_TRUE(pIcon->getSide());
    EXPECT_FLOAT_EQ(pIcon->getAnimation()->getScaleX(), 1.0f);
    EXPECT_EQ(pIcon->getAlignmentFlags(), ReceiveTargetIcon::kRightSideFlags);
}

TEST_F(ReceiveTargetIconTest, DeletingTheMarkStopsItAndTakesItsSize)
{
    ReceiveTargetIcon* pIcon = onRoot();
    ASSERT_TRUE(loaded(*pIcon));
    pIcon->startAnimation();
    ASSERT_TRUE(pIcon->isPlaying());

    // Stopping gives the size back, so the mark again takes up no room, as before its start.
    pIcon->deleteAnimation();
    EXPECT_FALSE(pIcon->isPlaying());
    EXPECT_EQ(pIcon->getContentSize(), engine::Size());
}

TEST_F(ReceiveTargetIconTest, ADeleteBeforeTheLoadDropsThePendingStart)
{
    ReceiveTargetIcon* pIcon = onRoot();
    pIcon->startAnimation();
    pIcon->deleteAnimation();
    // The delete cancels the start but not the load: the animation still arrives, and the extra
    // frames give a late start the chance to show.
    ASSERT_TRUE(loaded(*pIcon));
    harness().step(2);
    EXPECT_FALSE(pIcon->isPlaying());
}

} // namespace
