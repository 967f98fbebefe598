// One stretch of the attack motion: whole production frames with a slowing speed, bounded by the
// stretch's length.
#include "battle/production/BPActionMotionTransform.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

battleProduction::BPMotionTransformSrc transform(int frame)
{
    battleProduction::BPMotionTransformSrc src;
    src.frame = frame;
    src.velocity = {10.0f, 0.0f};
    src.deceleration = {0.5f, 1.0f};
    src.minimumVelocity = {2.0f, 0.0f};
    return src;
}

struct TravelCase {
    float u;
    float x;
};

class BPActionMotionTransformTest : public ::testing::TestWithParam<TravelCase> {
protected:
    engine::testing::Harness m_harness;
};

// Ten production frames of 0.1 s: q = 0.1. Past three steps 10 + 5 + 2.5, then 2 a frame.
TEST_P(BPActionMotionTransformTest, TravelsInWholeFramesWithTheShareLeftOver)
{
    const battleProduction::BPMotionTransformSrc src = transform(0);
    engine::RefPtr<jqv::BPActionMotionTransform> pAction =
        jqv::BPActionMotionTransform::create(src, 1.0f, 0.1f);
    EXPECT_NEAR(pAction->travelAt(GetParam().u).x, GetParam().x, 1e-4f) << "at u " << GetParam().u;
}

INSTANTIATE_TEST_SUITE_P(Travel, BPActionMotionTransformTest,
                         ::testing::Values(TravelCase{0.05f, 0.5f}, TravelCase{0.15f, 10.25f},
                                           TravelCase{0.35f, 17.6f}, TravelCase{0.45f, 19.6f},
                                           TravelCase{0.95f, 29.6f}));

// A stretch that ends before it starts (transforms out of order in the data) takes one step at once
// instead of stalling the frame.
TEST(BPActionMotionTransformOrderTest, AStretchEndingBeforeItStartsIsInstant)
{
    engine::testing::Harness harness;
    const battleProduction::BPMotionTransformSrc src = transform(20);
    engine::RefPtr<jqv::BPActionMotionTransform> pAction =
        jqv::BPActionMotionTransform::create(src, 1.0f, 0.1f);
    engine::RefPtr<engine::Node> pNode = engine::Node::create();
    pNode->setPosition(5.0f, 0.0f);
    pAction->startWithTarget(pNode.get());
    pAction->step(1.0f / 60.0f);
    EXPECT_TRUE(pAction->isDone());
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 15.0f);
}

} // namespace

namespace {

// A stretch a data file claims to last millions of frames is played in a bounded number of whole
// frames, so one display frame never stalls.
TEST(BPActionMotionTransformLengthTest, AVeryLongStretchTakesBoundedWholeFrames)
{
    engine::testing::Harness harness;
    battleProduction::BPMotionTransformSrc src;
    src.velocity = {1.0f, 0.0f};
    src.deceleration = {1.0f, 1.0f};
    engine::RefPtr<jqv::BPActionMotionTransform> pAction =
        jqv::BPActionMotionTransform::create(src, 1.0e6f, 1.0f / 60.0f);
    EXPECT_NEAR(pAction->travelAt(1.0f).x, 65536.0f, 1.0f);
}

} // namespace
