// The loop controller pins the production to its repeated window while a finite stretch lasts.
#include "battle/production/BPActionLoop.h"

#include "engine/actions/Delay.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct LoopCase {
    float now;
    // The inner action's time afterwards; negative when left alone (it stays at the marker).
    float inner;
};

constexpr float kUntouched = -1.0f;
constexpr float kMarker = 0.05f;

class BPActionLoopTest : public ::testing::TestWithParam<LoopCase> {
protected:
    engine::testing::Harness m_harness;
};

// A stretch from 1.0 s to 1.5 s played three times: the window 1.0 s to 2.5 s of the loop's time.
TEST_P(BPActionLoopTest, SetsTheInnerActionIntoTheRepeatedStretch)
{
    const LoopCase& c = GetParam();
    std::vector<std::unique_ptr<battleProduction::BPLoopSrc>> loops;
    loops.push_back(std::make_unique<battleProduction::BPLoopSrc>(battleProduction::BPLoopSrc{10, 15, 3}));
    engine::RefPtr<engine::Node> pNode = engine::Node::create();
    engine::RefPtr<engine::Delay> pInner = engine::Delay::create(3.0f);
    engine::RefPtr<jqv::BPActionLoop> pLoop = jqv::BPActionLoop::create(loops, pInner.get(), 3.0f, 0.1f);
    pInner->startWithTarget(pNode.get());
    pInner->step(kMarker);
    pLoop->startWithTarget(pNode.get());

    pLoop->update(c.now / pLoop->getDuration());

    EXPECT_NEAR(pInner->getElapsed(), c.inner == kUntouched ? kMarker : c.inner, 1e-4f) << "at " << c.now;
}

INSTANTIATE_TEST_SUITE_P(Stretch, BPActionLoopTest,
                         ::testing::Values(LoopCase{0.8f, kUntouched}, LoopCase{1.7f, 1.2f},
                                           LoopCase{2.1f, 1.1f}, LoopCase{2.6f, kUntouched}));

TEST(BPActionLoopEndlessTest, WindsItsOwnTimeBackAtEachEnd)
{
    engine::testing::Harness harness;
    std::vector<std::unique_ptr<battleProduction::BPLoopSrc>> loops;
    loops.push_back(std::make_unique<battleProduction::BPLoopSrc>(battleProduction::BPLoopSrc{10, 15, -1}));
    engine::RefPtr<engine::Node> pNode = engine::Node::create();
    engine::RefPtr<engine::Delay> pInner = engine::Delay::create(3.0f);
    engine::RefPtr<jqv::BPActionLoop> pLoop = jqv::BPActionLoop::create(loops, pInner.get(), 2.0f, 0.1f);
    pLoop->startWithTarget(pNode.get());
    pLoop->step(1.6f);
    EXPECT_NEAR(pLoop->getElapsed(), 1.1f, 1e-4f);
    EXPECT_NEAR(pInner->getElapsed(), 1.1f, 1e-4f);
    EXPECT_FALSE(pLoop->isDone());
}

} // namespace
