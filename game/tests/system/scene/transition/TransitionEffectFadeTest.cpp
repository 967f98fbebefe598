/*
 * Checks the colour fade's look, its 0.4 s timing both ways and what becomes of its running action
 * when the effect is destroyed. The effect owns a colour layer whose opacity does the fading: 0 to
 * 255 on the way out and 255 to 0 on the way in. Tests place the effect on the running scene,
 * start it and step frames, reading the layer's opacity and the effect's ended flag. The
 * battle-out effect is run through the same timing check, as it is a fade too.
 */
#include "../../FrameServicesFixture.h"

#include "system/scene/transition/TransitionEffectBattleOut.h"
#include "system/scene/transition/TransitionEffectFade.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using jqv::TransitionEffectFade;

class TransitionEffectFadeTest : public ::testing::Test {
protected:
    // The effect stays on the running scene for the test.
    TransitionEffectFade* place(TransitionEffectFade* effect)
    {
        m_frames.harness().scene().addChild(effect);
        return effect;
    }

    // Frames of 1/60 s: the fade's 0.4 s take 24 of them, give or take the frame it starts in.
    void expectEndsAfterFourTenths(TransitionEffectFade& effect)
    {
        // Still running after 23 frames and ended by the 25th, which leaves one frame of slack on
        // each side of 0.4 * 60 = 24.
        m_frames.harness().step(23);
        EXPECT_FALSE(effect.didEnded());
        m_frames.harness().step(2);
        EXPECT_TRUE(effect.didEnded());
    }

    FrameServicesFixture m_frames;
};

TEST_F(TransitionEffectFadeTest, CoversTheVisibleSizeInTheColourStartingTransparent)
{
    // The rectangle's origin is not zero and its width and height differ, so a layer sized from
    // the wrong values would be noticed.
    engine::Director::getInstance().getView().setVisibleRect(engine::Rect(10, 20, 700, 1200));
    TransitionEffectFade* effect = TransitionEffectFade::create(engine::Color3B(10, 20, 30));
    ASSERT_NE(effect, nullptr);

    const engine::ColorLayer* layer = effect->getColorLayer();
    EXPECT_EQ(layer->getParent(), effect);
    EXPECT_EQ(layer->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getContentSize(), engine::Size(700, 1200));
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(layer->getPositionY(), 0.0f);
    // Before any start, the type already reads as a fade out and the effect does not count as
    // ended.
    EXPECT_EQ(effect->getFadeType(), TransitionEffectFade::kFadeOut);
    EXPECT_FALSE(effect->didEnded());
}

TEST_F(TransitionEffectFadeTest, TheWayOutTurnsOpaqueInFourTenthsOfASecond)
{
    TransitionEffectFade* effect = place(TransitionEffectFade::create(engine::Color3B::BLACK));
    effect->initializeOut(nullptr);
    effect->startOut(nullptr);
    // Opacity is still 0 after two frames. After 23 it is above 200 without the fade having ended,
    // and by the 25th both the full 255 and the ended flag must be there.
    m_frames.harness().step(2);
    EXPECT_EQ(effect->getColorLayer()->getOpacity(), 0);
    m_frames.harness().step(21);
    EXPECT_FALSE(effect->didEnded());
    EXPECT_GT(effect->getColorLayer()->getOpacity(), 200);
    m_frames.harness().step(2);
    EXPECT_TRUE(effect->didEnded());
    EXPECT_EQ(effect->getColorLayer()->getOpacity(), 255);
    EXPECT_EQ(effect->getFadeType(), TransitionEffectFade::kFadeOut);
}

TEST_F(TransitionEffectFadeTest, TheWayInStartsOpaqueAndUncoversInFourTenthsOfASecond)
{
    TransitionEffectFade* effect = place(TransitionEffectFade::create(engine::Color3B::BLACK));
    // initializeIn() alone makes the layer opaque, so the new scene stays hidden in the time
    // between the switch and startIn().
    effect->initializeIn(nullptr);
    EXPECT_EQ(effect->getColorLayer()->getOpacity(), 255);
    effect->startIn(nullptr);

    expectEndsAfterFourTenths(*effect);
    EXPECT_EQ(effect->getColorLayer()->getOpacity(), 0);
    EXPECT_EQ(effect->getFadeType(), TransitionEffectFade::kFadeIn);
}

TEST_F(TransitionEffectFadeTest, OneFadeServesBothWaysAndRestartsItsClockEachTime)
{
    TransitionEffectFade* effect = place(TransitionEffectFade::create(engine::Color3B::BLACK));
    effect->startOut(nullptr);
    // 30 frames outlast the 24 of the fade. startIn() must then clear the ended flag at once, or
    // whoever polls didEnded() would take the way in as finished before it began.
    m_frames.harness().step(30);
    ASSERT_TRUE(effect->didEnded());

    effect->startIn(nullptr);
    EXPECT_FALSE(effect->didEnded());
    expectEndsAfterFourTenths(*effect);
}

// The fade's last call sets the effect's ended flag; the colour layer, kept here past the effect,
// must not run it once the effect is gone.
TEST_F(TransitionEffectFadeTest, ALastCallNeverReachesAnEffectThatIsGone)
{
    TransitionEffectFade* effect = place(TransitionEffectFade::create(engine::Color3B::BLACK));
    // This reference keeps the layer alive after the effect that owns it is destroyed.
    const engine::RefPtr<engine::ColorLayer> layer(effect->getColorLayer());
    effect->startOut(nullptr);
    m_frames.harness().step(5);
    ASSERT_EQ(layer->getNumberOfRunningActions(), 1u);

    // Removal drops the effect's last owner, so the effect pointer must not be used from here on.
    // The layer's parent turning null shows that the effect was destroyed and not merely detached.
    effect->removeFromParent(false);
    EXPECT_EQ(layer->getParent(), nullptr) << "the effect still lives";
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    // Back on the scene, the layer gets frames again. A fade that had survived would change the
    // opacity and make its last call within these 30 frames, as only 5 of its 24 had passed.
    m_frames.harness().scene().addChild(layer.get());
    const std::uint8_t opacity = layer->getOpacity();
    m_frames.harness().step(30);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(layer->getOpacity(), opacity);
    layer->removeFromParent();
}

TEST_F(TransitionEffectFadeTest, TheBattleOutFadeIsBlack)
{
    jqv::TransitionEffectBattleOut* effect = jqv::TransitionEffectBattleOut::create();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getColorLayer()->getColor(), engine::Color3B::BLACK);
    place(effect)->startOut(nullptr);
    expectEndsAfterFourTenths(*effect);
}

} // namespace
