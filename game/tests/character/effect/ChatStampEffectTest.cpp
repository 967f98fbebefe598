/*
 * Drives a chat stamp effect frame by frame and checks when its animation is visible, how opaque
 * it is and whether it counts as showing. The effect loads its animation asynchronously, so each
 * test waits for the player to exist before it looks at it, while show() may come before or after
 * that moment.
 */
#include "../widget/AnimationFixture.h"

#include "character/effect/ChatStampEffect.h"
#include "flash/player/FlashPlayer.h"

#include <gtest/gtest.h>

namespace {

using jqv::character::ChatStampEffect;

class ChatStampEffectTest : public AnimationFixture {
protected:
    ChatStampEffectTest()
    {
        startLayer(resourcetest::StorageContents().file(ChatStampEffect::kAnimationPath, animation(32, 24)));
        m_pEffect = ChatStampEffect::create();
        scene().addChild(m_pEffect.get());
    }

    // Frames of 1/60 s.
    void frames(int count) { harness().step(count); }

    engine::RefPtr<ChatStampEffect> m_pEffect;
};

TEST_F(ChatStampEffectTest, AStampShownWhileItLoadsPopsUpOnceLoaded)
{
    m_pEffect->show();
    ASSERT_TRUE(settleUntil([&] { return m_pEffect->getPlayer() != nullptr; }));
    EXPECT_EQ(m_pEffect->getContentSize(), engine::Size(32, 24));
    // The frames add up to 17 (0.28 s, fully in), then 197 (3.28 s, just into the fade-out that
    // begins at 3.25 s), then 217 (3.62 s, past the end at 3.5 s).
    frames(2);
    EXPECT_TRUE(m_pEffect->isShowing());
    EXPECT_TRUE(m_pEffect->getPlayer()->isVisible());
    // In 0.25 s, stays 3 s, out in 0.25 s.
    frames(15);
    EXPECT_EQ(m_pEffect->getPlayer()->getOpacity(), 255);
    frames(3 * 60);
    EXPECT_TRUE(m_pEffect->getPlayer()->isVisible());
    frames(20);
    EXPECT_FALSE(m_pEffect->getPlayer()->isVisible());
    EXPECT_FALSE(m_pEffect->isShowing());
}

TEST_F(ChatStampEffectTest, ASecondStampWithinTheShowRestartsItsFadeIn)
{
    ASSERT_TRUE(settleUntil([&] { return m_pEffect->getPlayer() != nullptr; }));
    m_pEffect->show();
    frames(2 * 60);
    m_pEffect->show();
    frames(1);
    EXPECT_LT(m_pEffect->getPlayer()->getOpacity(), 255);
    // That makes 151 frames, about 2.5 s, since the second show. Counted from the first show it
    // would be 4.5 s, past the 3.5 s a stamp lasts.
    frames(2 * 60 + 30);
    EXPECT_TRUE(m_pEffect->getPlayer()->isVisible());
    EXPECT_TRUE(m_pEffect->isShowing());
}

TEST_F(ChatStampEffectTest, HidingFadesOutAtOnce)
{
    ASSERT_TRUE(settleUntil([&] { return m_pEffect->getPlayer() != nullptr; }));
    // Hiding a stamp that was not shown must leave it able to show afterwards.
    m_pEffect->hide();
    EXPECT_FALSE(m_pEffect->isShowing());
    m_pEffect->show();
    frames(20);
    m_pEffect->hide();
    frames(20);
    EXPECT_FALSE(m_pEffect->getPlayer()->isVisible());
    EXPECT_FALSE(m_pEffect->isShowing());
}

} // namespace
