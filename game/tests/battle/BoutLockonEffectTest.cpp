// The lock-on ring's recast circle: filling while recharging, one flare when ready, then fading.
#include "CommandFixture.h"

#include "battle/BoutLockonEffect.h"
#include "battle/LockonCenter.h"
#include "gui/Image.h"

#include <gtest/gtest.h>

namespace {

class BoutLockonEffectTest : public battletest::CommandFixture {
protected:
    // The effect is put under the UI root and given look 0, the free one, which the first two
    // tests start from.
    BoutLockonEffectTest()
    {
        m_pEffect = jqv::BoutLockonEffect::create();
        m_pUIRoot->addChild(m_pEffect.get());
        m_pEffect->decorate(0);
    }

    // Runs before the base fixture is torn down, so the effect is off the UI root by then.
    ~BoutLockonEffectTest() override { m_pEffect->removeFromParent(true); }

    engine::Node& circle() { return *m_pEffect->getCircleContainer()->getChildByTag(0); }

    engine::RefPtr<jqv::BoutLockonEffect> m_pEffect;
};

TEST_F(BoutLockonEffectTest, AHalfRechargedCircleEasesTowardsItsOpacityAndScale)
{
    // One step moves the scale a tenth of the way from 3 to 1.95, giving 2.895, and the opacity
    // half of its way, 63.75 cut to 63. The elapsed time passed is 0, so the easing goes by calls
    // and not by seconds.
    m_pEffect->setRecastRate(0.5f);
    m_pEffect->stateActivated(0.0f);
    EXPECT_TRUE(m_pEffect->isCharging());
    EXPECT_EQ(circle().getOpacity(), 63) << "half of the way to 127.5";
    EXPECT_NEAR(circle().getScale(), 3.0f + (1.95f - 3.0f) * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(circle().getRotation(), -506.25f);
    // After 61 steps in all, 0.9 to the power of 61 leaves under 0.002 of the distance, well
    // inside the tolerance.
    for (int frame = 0; frame < 60; ++frame) {
        m_pEffect->stateActivated(0.0f);
    }
    EXPECT_NEAR(circle().getOpacity(), 127, 1);
    EXPECT_NEAR(circle().getScale(), 1.95f, 0.01f);
}

TEST_F(BoutLockonEffectTest, ReachingOneFlaresOnceAndThenFadesTheCircle)
{
    // Brings the circle to a steady state below 1, so that the next change crosses into readiness
    // and starts the flare.
    m_pEffect->setRecastRate(0.9f);
    for (int frame = 0; frame < 20; ++frame) {
        m_pEffect->stateActivated(0.0f);
    }
    const int opacity = circle().getOpacity();
    m_pEffect->setRecastRate(1.0f);
    m_pEffect->stateActivated(0.0f);
    EXPECT_FALSE(m_pEffect->isCharging());
    EXPECT_EQ(circle().getOpacity(), opacity) << "the flare frame keeps the opacity";
    EXPECT_TRUE(m_pEffect->getCenterContainer()->getNumberOfRunningActions() > 0);
    // The second step at full rate no longer flares but fades: each such step keeps three quarters
    // of the opacity, cut to a whole number.
    m_pEffect->stateActivated(0.0f);
    EXPECT_EQ(circle().getOpacity(), static_cast<int>(opacity * 0.75f));
}

TEST_F(BoutLockonEffectTest, TheLockedLookHidesTheFreeCentreAndCircle)
{
    // Look 1 stops the free centre's trigger and hides the circle. Going back to 0 must restore
    // both on the same centre node, whose pointer is kept across the change.
    m_pEffect->decorate(1);
    auto* pCenter = dynamic_cast<jqv::LockonCenter*>(m_pEffect->getCenterContainer()->getChildByTag(0));
    ASSERT_NE(pCenter, nullptr);
    EXPECT_FALSE(pCenter->isTriggered());
    EXPECT_FALSE(circle().isVisible());
    m_pEffect->decorate(0);
    EXPECT_TRUE(pCenter->isTriggered());
    EXPECT_TRUE(circle().isVisible());
}

} // namespace
