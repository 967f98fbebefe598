/*
 * Checks the easing curves as plain functions of a time fraction and a parameter, then one eased
 * move inside a running scene. Inner points are compared with a table of precomputed values, while
 * the two ends of each curve are tested for exact equality. The last test shows why that matters:
 * a node has to stop precisely on its target.
 */
#include "engine/actions/Ease.h"

#include "engine/actions/MoveBy.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::EaseKind;

struct Sample {
    EaseKind kind;
    // The rate for In, Out and InOut and the period for the elastic kinds; the rows of the other
    // kinds pass 0, as their expected values do not depend on it.
    float parameter;
    float t;
    float expected;
};

// Values worked out by hand from each curve's formula.
const Sample kSamples[] = {
    {EaseKind::In, 2.0f, 0.25f, 0.0625f},
    {EaseKind::In, 2.0f, 0.75f, 0.5625f},
    {EaseKind::In, 0.5f, 0.25f, 0.5f},
    {EaseKind::Out, 2.0f, 0.25f, 0.5f},
    {EaseKind::Out, 2.0f, 0.5f, 0.70710678f},
    {EaseKind::InOut, 2.0f, 0.25f, 0.125f},
    {EaseKind::InOut, 2.0f, 0.5f, 0.5f},
    {EaseKind::InOut, 3.0f, 0.75f, 0.9375f},
    {EaseKind::SineIn, 0.0f, 0.25f, 0.07612047f},
    {EaseKind::SineIn, 0.0f, 0.5f, 0.29289322f},
    {EaseKind::SineOut, 0.0f, 0.25f, 0.38268343f},
    {EaseKind::SineInOut, 0.0f, 0.25f, 0.14644661f},
    {EaseKind::SineInOut, 0.0f, 0.75f, 0.85355339f},
    {EaseKind::ExponentialIn, 0.0f, 0.5f, 0.03125f},
    {EaseKind::ExponentialIn, 0.0f, 0.75f, 0.17677670f},
    {EaseKind::ExponentialOut, 0.0f, 0.25f, 0.82322330f},
    {EaseKind::ExponentialOut, 0.0f, 0.5f, 0.96875f},
    {EaseKind::ExponentialInOut, 0.0f, 0.25f, 0.015625f},
    {EaseKind::ExponentialInOut, 0.0f, 0.5f, 0.5f},
    {EaseKind::ExponentialInOut, 0.0f, 0.75f, 0.984375f},
    {EaseKind::BackIn, 0.0f, 0.5f, -0.0876975f},
    {EaseKind::BackOut, 0.0f, 0.5f, 1.0876975f},
    {EaseKind::BackInOut, 0.0f, 0.25f, -0.09968184f},
    {EaseKind::BackInOut, 0.0f, 0.75f, 1.09968184f},
    {EaseKind::ElasticIn, 0.3f, 0.5f, -0.015625f},
    {EaseKind::ElasticOut, 0.3f, 0.5f, 1.015625f},
    {EaseKind::ElasticInOut, 0.3f, 0.25f, -0.0078125f},
    {EaseKind::ElasticInOut, 0.3f, 0.75f, 1.0078125f},
    {EaseKind::BounceIn, 0.0f, 0.5f, 0.234375f},
    {EaseKind::BounceIn, 0.0f, 0.75f, 0.52734375f},
    {EaseKind::BounceOut, 0.0f, 0.25f, 0.47265625f},
    {EaseKind::BounceOut, 0.0f, 0.5f, 0.765625f},
    {EaseKind::BounceInOut, 0.0f, 0.25f, 0.1171875f},
    {EaseKind::BounceInOut, 0.0f, 0.75f, 0.8828125f},
};

TEST(EaseCurveTest, EachCurveFollowsItsFormula)
{
    for (const Sample& sample : kSamples) {
        // Two rows traced: InOut at rate 3 and 0.75 is 1 - 0.5 x (2 - 1.5)^3 = 0.9375, and
        // ExponentialIn at 0.5 is 2^-5 = 0.03125.
        EXPECT_NEAR(Ease::apply(sample.kind, sample.t, sample.parameter), sample.expected, 2e-6f)
            << "kind " << static_cast<int>(sample.kind) << " at " << sample.t;
    }
}

TEST(EaseCurveTest, EveryCurveStartsAtZeroAndEndsAtOneExactly)
{
    // Walks the enum by number, so it relies on In being first, BounceInOut last and the values
    // between them having no gaps. A kind added after BounceInOut is not reached until the bound
    // is moved.
    for (int kind = static_cast<int>(EaseKind::In); kind <= static_cast<int>(EaseKind::BounceInOut); ++kind) {
        const auto easeKind = static_cast<EaseKind>(kind);
        const float parameter = Ease::defaultParameter(easeKind);
        // Exact on purpose: the bare exponential formula 2^(10(t - 1)) gives about 0.001 at 0,
        // which would make an action jump in its first frame, so the ends need values of their
        // own.
        EXPECT_EQ(Ease::apply(easeKind, 0.0f, parameter), 0.0f) << kind;
        EXPECT_EQ(Ease::apply(easeKind, 1.0f, parameter), 1.0f) << kind;
    }
}

TEST(EaseCurveTest, DefaultsAreTheRateTwoAndTheElasticPeriod)
{
    EXPECT_EQ(Ease::defaultParameter(EaseKind::InOut), 2.0f);
    EXPECT_EQ(Ease::defaultParameter(EaseKind::ElasticOut), 0.3f);
    EXPECT_EQ(Ease::defaultParameter(EaseKind::BackOut), 2.0f);
}

TEST(EaseActionTest, AnEasedActionLandsOnItsEndInItsLastFrame)
{
    engine::testing::Harness harness;
    engine::Node* node = engine::Node::create();
    harness.scene().addChild(node);
    node->runAction(Ease::create(EaseKind::ElasticOut, engine::MoveBy::create(0.5f, engine::Vec2(100, 0))));
    // 0.5 s is 30 frames, so one frame remains. The elastic curve still swings around the end
    // until then, and only an exact 1 at the end puts the node on 100 without a remainder.
    harness.step(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness.step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

} // namespace
