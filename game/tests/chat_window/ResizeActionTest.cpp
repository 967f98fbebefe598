/*
 * Checks that a ResizeAction moves a node's content size linearly from its start size to its end
 * size, and that its clone and its reverse are complete actions of their own. The sizes are
 * compared first, then each of the three actions is run on a fresh node.
 */
#include "chat_window/ResizeAction.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using jqv::chat::ResizeAction;

TEST(ResizeActionTest, ResizesBetweenItsSizesAndClonesAndReversesIntoWorkingActions)
{
    engine::testing::Harness harness;
    const engine::RefPtr<ResizeAction> pAction(
        ResizeAction::create(0.3f, engine::Size(720, 200), engine::Size(720, 0)));
    const engine::RefPtr<ResizeAction> pClone(pAction->clone());
    const engine::RefPtr<ResizeAction> pReverse(pAction->reverse());
    ASSERT_TRUE(pClone && pReverse);
    EXPECT_EQ(engine::Size(720, 200), pClone->getStartSize());
    EXPECT_EQ(engine::Size(720, 0), pClone->getEndSize());
    EXPECT_EQ(engine::Size(720, 0), pReverse->getStartSize());
    EXPECT_EQ(engine::Size(720, 200), pReverse->getEndSize());
    EXPECT_FLOAT_EQ(0.3f, pReverse->getDuration());

    const struct {
        ResizeAction* pAction;
        float t;
        // The expected height is start + (end - start) * t: 200 - 200 * 0.25 = 150 for the action,
        // 0 for the clone at its end, and 0 + 200 * 0.5 = 100 for the reverse.
        float height;
    } cases[] = {{pAction.get(), 0.25f, 150}, {pClone.get(), 1.0f, 0}, {pReverse.get(), 0.5f, 100}};
    for (const auto& item : cases) {
        const engine::RefPtr<engine::Node> pNode(engine::Node::create());
        item.pAction->startWithTarget(pNode.get());
        item.pAction->update(item.t);
        EXPECT_EQ(engine::Size(720, item.height), pNode->getContentSize()) << item.t;
        item.pAction->stop();
    }
}

} // namespace
