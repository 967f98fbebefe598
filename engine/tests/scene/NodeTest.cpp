/*
 * Checks how nodes sort, own, enter, exit, transform and draw while a Harness drives the frames.
 * Nodes under harness.scene() run, and harness.step(n) advances n frames of a sixtieth of a second
 * each. Tests that record calls declare their vector before the Harness: locals are destroyed in
 * reverse order, so the vector is still there if nodes are called while the scene is torn down. A
 * node from create() starts with an autorelease reference that a step drops, so a test that needs
 * the node for longer holds it in a RefPtr or gives it a parent.
 */
#include "engine/scene/Node.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using engine::testing::Harness;

// Appends its lifecycle calls to a vector owned by the test, so that the order across several
// nodes can be compared as one list. The vector must outlive the node, which keeps only a pointer
// to it.
class TracingNode : public Node {
public:
    static TracingNode* create(const std::string& name, std::vector<std::string>* trace)
    {
        // The name and the trace are set before the node is handed out, because each override uses
        // both without a check.
        auto* node = new TracingNode;
        node->setName(name);
        node->m_trace = trace;
        return engine::finishCreate(node, true);
    }
    void onEnter() override
    {
        // The base call comes first, and it is what enters the children. A child's entry is
        // therefore written before its parent's, which is the order that
        // EnterAndExitFollowTheRunningTree expects.
        Node::onEnter();
        m_trace->push_back("enter " + getName());
    }
    void onExit() override
    {
        Node::onExit();
        m_trace->push_back("exit " + getName());
    }
    void cleanup() override
    {
        Node::cleanup();
        m_trace->push_back("cleanup " + getName());
    }
    // Runs only after scheduleUpdate() and while the node is running, so an entry proves that the
    // scheduler really reached the node.
    void update(float) override { m_trace->push_back("update " + getName()); }

private:
    std::vector<std::string>* m_trace = nullptr;
};

// Reads the children in their stored order, so a test calls sortAllChildren() first when it wants
// to see the sorted one.
std::vector<std::string> childNames(const Node& parent)
{
    std::vector<std::string> names;
    for (const Node* child : parent.getChildren()) {
        names.push_back(child->getName());
    }
    return names;
}

// The tolerance absorbs the float rounding of chained transforms, as when a quarter turn gives a
// cosine that is not exactly zero.
void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(NodeTest, ChildrenSortByLocalZThenInsertion)
{
    Harness harness;
    Node* parent = Node::create();
    // Two pairs share an order, b and e at -1, a and c at 2, so a sort that is not stable could
    // swap them and fail the test.
    const std::pair<const char*, int> children[] = {{"a", 2}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", -1}};
    for (const auto& [name, z] : children) {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child, z);
    }
    parent->sortAllChildren();
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
    // Changing the order of a child already sorted must count as unsorted again: b goes from
    // first, at -1, to last, at 5, and the others keep their places.
    parent->getChildByName("b")->setLocalZOrder(5);
    parent->sortAllChildren();
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"e", "d", "a", "c", "b"}));
}

TEST(NodeTest, ChildrenAddedAfterASortTakeTheirPlaces)
{
    Harness harness;
    Node* parent = Node::create();
    // After the sort: one in order (sorts last), one of the same order (after the others of it), one
    // before the last, one before all.
    const std::pair<const char*, int> before[] = {{"a", 0}, {"b", 1}};
    const std::pair<const char*, int> after[] = {{"c", 2}, {"d", 2}, {"e", 1}, {"f", -1}};
    for (const auto& [name, z] : before) {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child, z);
    }
    parent->sortAllChildren();
    // Entry i is the whole list after the i-th late child. For example e, with order 1, goes
    // behind b, which has the same order and came earlier, but in front of c and d at 2.
    const std::vector<std::vector<std::string>> orders = {
        {"a", "b", "c"}, {"a", "b", "c", "d"}, {"a", "b", "e", "c", "d"}, {"f", "a", "b", "e", "c", "d"}};
    for (std::size_t i = 0; i < std::size(after); ++i) {
        Node* child = Node::create();
        child->setName(after[i].first);
        parent->addChild(child, after[i].second);
        // Sorting after each single addition means every newcomer meets a list that is already in
        // order, rather than several newcomers being sorted together.
        parent->sortAllChildren();
        EXPECT_EQ(childNames(*parent), orders[i]) << after[i].first;
    }
}

TEST(NodeTest, TagsAndNamesFindAndRemoveChildren)
{
    Harness harness;
    Node* parent = Node::create();
    Node* tagged = Node::create();
    parent->addChild(tagged, 0, 10);
    Node* named = Node::create();
    // The std::string is spelled out so that the call takes the overload with a name and not the
    // one with a tag.
    parent->addChild(named, 0, std::string("effect"));
    EXPECT_EQ(parent->getChildByTag(10), tagged);
    EXPECT_EQ(parent->getChildByName("effect"), named);
    EXPECT_EQ(parent->getChildByTag(11), nullptr);
    // The second child was given a name and no tag, yet asking for kInvalidTag must find nothing
    // rather than an untagged child.
    EXPECT_EQ(parent->getChildByTag(Node::kInvalidTag), nullptr);
    parent->removeChildByTag(10);
    parent->removeChildByName("effect");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(NodeTest, ParentRetainsChildrenAndRefusesASecondParent)
{
    Harness harness;
    engine::RefPtr<Node> first = Node::create();
    engine::RefPtr<Node> second = Node::create();
    engine::RefPtr<Node> child = Node::create();
    // The step drops the autorelease references, which leaves the RefPtr as the only owner.
    // Without it the counts below would each be one higher.
    harness.step();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    first->addChild(child.get());
    EXPECT_EQ(child->getReferenceCount(), 2u);
    // The child still belongs to first, so this call must change nothing: it logs the assertion,
    // and parent, child list and reference count stay as they were.
    second->addChild(child.get());
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_TRUE(harness.logContains("Assert failed: Node::addChild needs a child without a parent"));
    EXPECT_EQ(second->getChildrenCount(), 0u);
    first->removeChild(child.get());
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST(NodeTest, EnterAndExitFollowTheRunningTree)
{
    std::vector<std::string> trace;
    Harness harness;
    TracingNode* parent = TracingNode::create("parent", &trace);
    parent->addChild(TracingNode::create("child", &trace));
    // Joining a parent that is not running itself does not enter the child. Both nodes wait until
    // the parent reaches the running scene.
    EXPECT_TRUE(trace.empty());
    harness.scene().addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_EQ(trace, (std::vector<std::string>{"enter child", "enter parent"}));
    trace.clear();
    // The exits of the whole subtree come before the first cleanup, and in both passes the child
    // precedes its parent.
    parent->removeFromParent(true);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"exit child", "exit parent", "cleanup child", "cleanup parent"}));
}

TEST(NodeTest, UpdatesArePausedOffStageAndResumeOnEnter)
{
    std::vector<std::string> trace;
    Harness harness;
    engine::RefPtr<TracingNode> node = TracingNode::create("n", &trace);
    // The registration is accepted off stage but stays paused, so the two steps that follow must
    // record nothing.
    node->scheduleUpdate();
    harness.step(2);
    EXPECT_TRUE(trace.empty());
    harness.scene().addChild(node.get());
    // Drops the "enter n" entry that addChild has just caused, so that only the update of the next
    // frame is left to compare.
    trace.clear();
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"update n"}));
}

TEST(NodeTest, RemovalWithoutCleanupKeepsActionsForTheNextEnter)
{
    Harness harness;
    engine::RefPtr<Node> node = Node::create();
    harness.scene().addChild(node.get());
    // Sixty units in one second are one unit a frame, so ten steps bring the node to x = 10.
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    harness.step(10);
    // Without cleanup the action is paused and not dropped. The ten steps that follow leave x at
    // 10, and after the node returns the next ten bring it to 20, with no jump for the time spent
    // off stage.
    node->removeFromParent(false);
    harness.step(10);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness.scene().addChild(node.get());
    harness.step(10);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3f);
    // With cleanup the action is removed for good, although only 20 of its 60 frames have run.
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(NodeTest, ReparentMovesWithoutExitOrEnter)
{
    std::vector<std::string> trace;
    Harness harness;
    Node* from = Node::create();
    Node* to = Node::create();
    harness.scene().addChild(from);
    harness.scene().addChild(to);
    TracingNode* moved = TracingNode::create("moved", &trace);
    from->addChild(moved);
    moved->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    // Clears the entry made when the node entered under from, so that an empty trace after
    // reparent() means neither exit nor enter was called.
    trace.clear();
    moved->reparent(to, 3);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(moved->getParent(), to);
    EXPECT_EQ(moved->getLocalZOrder(), 3);
    EXPECT_EQ(from->getChildrenCount(), 0u);
    EXPECT_TRUE(moved->isRunning());
    // The action started under the old parent goes on without a pause: six frames at one unit each
    // give x = 6.
    harness.step(6);
    EXPECT_NEAR(moved->getPositionX(), 6.0f, 1e-3f);
}

TEST(NodeTest, TransformAppliesAnchorScaleAndClockwiseRotation)
{
    Harness harness;
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize(engine::Size(40, 20));
    // With a size of 40 by 20 the anchor lies at (20, 10) in the content. That point lands on the
    // node's position, 100 + 10 and 200 + 10 in world space, and the origin lies 20 to the left of
    // it and 10 below.
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(10, 10);
    expectNear(node->convertToWorldSpace(Vec2(20, 10)), Vec2(110, 210));
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(90, 200));
    node->setScale(2.0f);
    // Scaling grows the offsets from the anchor: the origin is now 40 left and 20 below (110,
    // 210), which gives (70, 190).
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(70, 190));
    node->setScale(1.0f);
    node->setRotation(90.0f);
    // Clockwise: the content's right-hand middle turns to below the anchor.
    expectNear(node->convertToWorldSpace(Vec2(40, 10)), Vec2(110, 190));
    expectNear(node->convertToNodeSpace(Vec2(110, 190)), Vec2(40, 10));
    // The box is that of the rotated content in the parent's space, so the quarter turn swaps 40
    // by 20 into 20 by 40.
    const engine::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 40.0f, 1e-3f);
}

TEST(NodeTest, DefaultAnchorsAndTheLayerRule)
{
    Harness harness;
    EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The layer takes the Harness's default window size, which the numbers below rely on.
    EXPECT_EQ(layer->getContentSize(), engine::Size(720, 1280));
    harness.scene().addChild(layer);
    // The content's origin sits at the position whatever the anchor.
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
    // The anchor stays the pivot of scaling.
    layer->setPosition(0, 0);
    layer->setScale(0.5f);
    // The pivot is the middle, (360, 640). At half scale the origin lies half that distance from
    // it, so it moves to (180, 320).
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(180, 320));
    // From here the layer is placed like an ordinary node: its middle sits on the position (0, 0),
    // and the origin falls half a window to the left and below.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setScale(1.0f);
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(-360, -640));
}

TEST(NodeTest, ColourLayerCentredAtTheOriginCoversTheWindow)
{
    Harness harness;
    engine::ColorLayer* fade =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), harness.director().getVisibleSize().width,
                                   harness.director().getVisibleSize().height);
    // A layer ignores its anchor for positioning, so centring the anchor must not shift the quad
    // away from the window's corner.
    fade->setAnchorPoint(Vec2(0.5f, 0.5f));
    fade->setPositionY(0);
    // The layer was created fully transparent. The later opacity has to win, and it shows up as
    // the alpha of the vertices.
    fade->setOpacity(128);
    harness.scene().addChild(fade);
    harness.step();
    ASSERT_EQ(harness.device().draws().size(), 1u);
    const auto& draw = harness.device().draws()[0];
    EXPECT_EQ(draw.state.program, engine::gfx::Program::Color);
    // Asserted rather than expected, because the checks below index the vertices and would read
    // past the end of a shorter list.
    ASSERT_EQ(draw.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(draw.vertices[0].x, 0.0f);
    EXPECT_FLOAT_EQ(draw.vertices[0].y, 0.0f);
    EXPECT_FLOAT_EQ(draw.vertices[3].x, 720.0f);
    EXPECT_FLOAT_EQ(draw.vertices[3].y, 1280.0f);
    EXPECT_EQ(draw.vertices[0].a, 128);
}

TEST(NodeTest, InvisibleSubtreesQueueNoDrawsAndZOrderSetsDrawingOrder)
{
    Harness harness;
    engine::ColorLayer* back = engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), 10, 10);
    engine::ColorLayer* front = engine::ColorLayer::create(engine::Color4B(0, 0, 255, 255), 10, 10);
    // The front layer is added first on purpose of the check: only the order values, -5 before 5,
    // can put the red layer first in the draw list.
    harness.scene().addChild(front, 5);
    harness.scene().addChild(back, -5);
    harness.step();
    ASSERT_EQ(harness.device().draws().size(), 2u);
    EXPECT_EQ(harness.device().draws()[0].vertices[0].r, 255);
    EXPECT_EQ(harness.device().draws()[1].vertices[0].b, 255);
    front->setVisible(false);
    harness.step();
    // The device lists the draws of the latest frame only, so one entry means that the hidden
    // layer queued nothing.
    EXPECT_EQ(harness.device().draws().size(), 1u);
}

TEST(NodeTest, CascadingOpacityMultipliesIntoChildren)
{
    Harness harness;
    Node* parent = Node::create();
    Node* child = Node::create();
    child->setOpacity(128);
    parent->addChild(child);
    parent->setOpacity(128);
    // Cascading is off by default, so the parent's 128 has no effect yet and the child shows its
    // own.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // Switching the cascade on must update children that are already attached: 128 * 128 / 255 is
    // about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor(engine::Color3B(255, 0, 0));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 0));
    // The cascade changes only the displayed colour. The child's own one stays white, so the
    // parent's red can be taken away again without loss.
    EXPECT_EQ(child->getColor(), engine::Color3B::WHITE);
}

TEST(NodeTest, NodeDeletedWhileScheduledLeavesNoCallback)
{
    std::vector<std::string> trace;
    Harness harness;
    {
        TracingNode* node = TracingNode::create("gone", &trace);
        harness.scene().addChild(node);
        node->scheduleUpdate();
        node->schedule([&](float) { trace.push_back("timer"); }, "tick");
        // Without cleanup the removal itself leaves both registrations in place. Only the
        // autorelease reference still holds the node, and it goes during the steps, so the node's
        // end has to take the callbacks with it.
        node->removeFromParent(false);
    }
    harness.step(3);
    // The trace also holds the enter and exit entries, so the test looks for the two callbacks
    // instead of an empty list.
    EXPECT_TRUE(std::find(trace.begin(), trace.end(), "update gone") == trace.end());
    EXPECT_TRUE(std::find(trace.begin(), trace.end(), "timer") == trace.end());
}

} // namespace

namespace {

TEST(NodeSkewTest, SkewXSlantsVerticalLines)
{
    engine::testing::Harness harness;
    engine::Node* node = engine::Node::create();
    node->setSkewX(45.0f);
    // The tangent of 45 degrees is 1, so a point 10 above the origin moves 10 to the right and
    // keeps its height.
    const engine::Vec2 top = node->convertToWorldSpace(engine::Vec2(0, 10));
    EXPECT_NEAR(top.x, 10.0f, 1e-4f);
    EXPECT_NEAR(top.y, 10.0f, 1e-4f);
}

// Runs the base init and then reports failure whatever its result, which sends create() down the
// failure path of finishCreate with an object that is already set up.
class FailingLayer : public engine::Layer {
public:
    static FailingLayer* create()
    {
        auto* layer = new FailingLayer;
        return engine::finishCreate(layer, layer->init());
    }
    bool init() override { return engine::Layer::init() && false; }
};

TEST(NodeCreateTest, SubclassWhoseInitFailsGivesNull)
{
    engine::testing::Harness harness;
    EXPECT_EQ(FailingLayer::create(), nullptr);
}

} // namespace

namespace {

TEST(NodeTimerTest, NodeTimersRunWhileRunningAndGoWithCleanup)
{
    std::vector<float> fired;
    engine::testing::Harness harness;
    engine::RefPtr<engine::Node> node = engine::Node::create();
    // Scheduled before the node has a parent: the timer is registered at once, but its time does
    // not run until the node enters.
    node->scheduleOnce([&](float elapsed) { fired.push_back(elapsed); }, 0.05f, "once");
    node->schedule([&](float) { fired.push_back(-1.0f); }, 1.0f, "slow");
    EXPECT_TRUE(node->isScheduled("once"));
    harness.step(5);
    EXPECT_TRUE(fired.empty());
    harness.scene().addChild(node.get());
    // Three frames of a sixtieth make up the 0.05 seconds. The five steps taken off stage must not
    // count, or the timer would have fired earlier and reported more.
    harness.step(3);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 0.05f, 1e-4f);
    EXPECT_FALSE(node->isScheduled("once"));
    node->unschedule("slow");
    EXPECT_FALSE(node->isScheduled("slow"));
    // Fires every frame if it survives, so the two steps after the cleanup would add entries of -2
    // to the list.
    node->schedule([&](float) { fired.push_back(-2.0f); }, "tick");
    node->removeFromParent(true);
    harness.step(2);
    EXPECT_EQ(fired.size(), 1u);
}

TEST(NodeTimerTest, ColourLayerDefaultsToTheWindowSize)
{
    engine::testing::Harness harness(engine::Size(480, 800));
    engine::ColorLayer* layer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(layer->getContentSize(), engine::Size(480, 800));
    // The alpha of the given colour becomes the layer's opacity, while red, green and blue become
    // its colour.
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_EQ(layer->getColor(), engine::Color3B::BLACK);
}

} // namespace
