/*
 * Checks the base behaviour of Component: default state, layout from anchors, lookup of children,
 * ownership, and draw order. Anchored components are placed from their parent's size, or the
 * window's when they have no parent, on insertion and again at each draw. A component keeps a list
 * of child components beside the engine's own children, and many tests check that the two agree
 * after adding, removing and sorting. Tests that depend on drawing, sorting or the release pool
 * step the harness first.
 */
#include "GuiFixture.h"

#include "gui/Component.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIType.h"
#include "gui/Window.h"

#include "engine/actions/MoveBy.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::Anchor;
using jqv::gui::Component;
using ::testing::ElementsAre;

// Adds helpers for building small trees. Components made with create() are not retained by the
// helpers unless they are put in m_pParent.
class ComponentTest : public GuiFixture {
protected:
    // A parent of the given size (its lower-left corner at the origin) holding one child.
    Component* childIn(float width, float height)
    {
        Component* pParent = placed(0.0f, 0.0f, width, height);
        // Keeps the parent alive for the test. The returned child is held by that parent, so it
        // must not be used after m_pParent is replaced.
        m_pParent = pParent;
        Component* pChild = Component::create();
        // Known starting values that differ on both axes, so a test can tell which coordinate or
        // side the layout changed and which it left alone.
        pChild->setPosition(5.0f, 7.0f);
        pChild->setContentSize(engine::Size(40.0f, 30.0f));
        pParent->addChildComponent(pChild);
        return pChild;
    }

    static std::vector<std::string> names(const Component& parent)
    {
        std::vector<std::string> result;
        // The list pointer is null until the first child is added, so this may only be called for
        // a parent that has had one.
        for (const auto& pChild : *parent.getChildComponents()) {
            result.push_back(pChild->getName());
        }
        return result;
    }

    static Component* named(const std::string& name, int tag = engine::Node::kInvalidTag)
    {
        Component* pComponent = Component::create();
        pComponent->setName(name);
        pComponent->setTag(tag);
        return pComponent;
    }

    engine::RefPtr<Component> m_pParent;
};

// Pins the defaults that other code builds on. The child list does not exist yet, which is why it
// is null here and not empty.
TEST_F(ComponentTest, StartsEnabledInTheNormalStateWithNoAnchorsAndNoSize)
{
    Component* pComponent = Component::create();

    EXPECT_EQ(pComponent->getGUIType(), jqv::gui::kGUI_Component);
    EXPECT_EQ(pComponent->getComponentState(), jqv::gui::kComponentState_Normal);
    EXPECT_TRUE(pComponent->isEnabled());
    EXPECT_FALSE(pComponent->isSelected());
    EXPECT_FALSE(pComponent->isHighlighted());
    EXPECT_TRUE(pComponent->getAnchor().isEmpty());
    EXPECT_TRUE(pComponent->getAnchorRect().isZero());
    EXPECT_EQ(pComponent->getContentSize(), engine::Size());
    EXPECT_EQ(pComponent->getTouchDispatchMode(), Component::TouchMode::OneByOne);
    EXPECT_TRUE(pComponent->isTouchEnabledForChildlen());
    EXPECT_FALSE(pComponent->isTouchEnabled());
    EXPECT_TRUE(pComponent->isCascadeOpacityEnabled());
    EXPECT_TRUE(pComponent->isCascadeColorEnabled());
    EXPECT_FALSE(pComponent->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(pComponent->getChildComponents(), nullptr);
}

// The enabled flag and the component state move together here: disabling writes Disabled, and
// enabling goes back to Normal.
TEST_F(ComponentTest, DisablingWritesTheDisabledState)
{
    Component* pComponent = Component::create();

    pComponent->setEnabled(false);
    EXPECT_EQ(pComponent->getComponentState(), jqv::gui::kComponentState_Disabled);
    pComponent->setEnabled(true);
    EXPECT_EQ(pComponent->getComponentState(), jqv::gui::kComponentState_Normal);
}

// One layout example: the inputs, then the expected position and size. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores, and must be unique.
struct AnchorCase {
    const char* name;
    // A sum of flags: 1 left, 2 right, 4 top, 8 bottom, 16 centre across, 32 centre up and down.
    // For example, 48 centres on both axes.
    int anchor;
    // In the order top, bottom, left, right. The sides that an anchor does not use are ignored,
    // except that centring and stretching use both sides of their axis.
    jqv::gui::Rect margins;
    engine::Size parent;
    // Where the component's position ends up, not its edge. With a right margin of 20 in a parent
    // 720 wide, x is 720 - 20 = 700, whatever the component's width.
    engine::Vec2 position;
    // Stretching takes the parent's full length on that axis and the margins only shift the
    // position. With top 10 and bottom 30 in a height of 400, the height becomes 400 and y is 200
    // + 30 - 10 = 220.
    engine::Size size;
};

// Carries the cases as parameters while keeping the helpers of ComponentTest.
class ComponentAnchorTest : public ComponentTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(ComponentAnchorTest, PlacesTheComponentInItsParent)
{
    const AnchorCase& example = GetParam();
    Component* pChild = childIn(example.parent.width, example.parent.height);
    pChild->setAnchorRect(example.margins);

    pChild->setAnchor(example.anchor);
    // Called directly so that the result can be read without a draw. With a parent of size zero
    // the call changes nothing, which keeps the child's values until the parent gets a real size.
    pChild->applyToTransformFromAnchor();

    EXPECT_EQ(pChild->getPosition(), example.position);
    EXPECT_EQ(pChild->getContentSize(), example.size);
}

// Children start at (5, 7), 40 x 30.
INSTANTIATE_TEST_SUITE_P(
    Anchors, ComponentAnchorTest,
    ::testing::Values(
        AnchorCase{"TopAndBottomStretchTheHeight", 4 | 8, {10, 30, 0, 0}, {720, 400}, {5, 220}, {40, 400}},
        AnchorCase{"RightKeepsItsMargin", 2, {0, 0, 0, 20}, {720, 400}, {700, 7}, {40, 30}},
        AnchorCase{"LeftAndRightStretchTheWidth", 1 | 2, {0, 0, 10, 30}, {720, 400}, {340, 7}, {720, 30}},
        AnchorCase{"TopKeepsItsMargin", 4, {15, 0, 0, 0}, {720, 400}, {5, 385}, {40, 30}},
        AnchorCase{"BottomAndLeft", 8 | 1, {0, 12, 9, 0}, {720, 400}, {9, 12}, {40, 30}},
        AnchorCase{"BothCentres", 48, {10, 30, 5, 25}, {720, 400}, {340, 220}, {40, 30}},
        AnchorCase{"StretchWinsOverTheCentre", 4 | 8 | 32, {0, 0, 0, 0}, {720, 400}, {5, 200}, {40, 400}},
        AnchorCase{"AZeroParentMovesNothing", 15, {10, 30, 10, 30}, {0, 0}, {5, 7}, {40, 30}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

// The window is 720 x 1280, so a top margin of 80 and a right margin of 20 give x = 700 and y =
// 1200.
TEST_F(ComponentTest, WithoutAnEngineParentTheWindowIsTheParent)
{
    Component* pComponent = Component::create();
    pComponent->setAnchor(static_cast<int>(Anchor::kTop) | static_cast<int>(Anchor::kRight));
    pComponent->setAnchorRect(jqv::gui::Rect(80, 0, 0, 20));

    pComponent->applyToTransformFromAnchor();

    EXPECT_EQ(pComponent->getPosition(), engine::Vec2(700, 1200));
}

// While an action runs, the layout leaves the position to it. Without the action, y would become
// 400 / 2 = 200, but it stays 7, while the height is still stretched to 400.
TEST_F(ComponentTest, ARunningActionKeepsThePositionButTheStretchStillFollowsTheParent)
{
    Component* pChild = childIn(720, 400);
    pChild->setAnchor(4 | 8);
    pChild->runAction(engine::MoveBy::create(1.0f, engine::Vec2(100, 0)));

    pChild->applyToTransformFromAnchor();

    EXPECT_EQ(pChild->getPosition(), engine::Vec2(5, 7));
    EXPECT_EQ(pChild->getContentSize(), engine::Size(40, 400));
}

// The first check comes before any step, so the position of 700 must come from the insertion
// itself. After the parent shrinks to 500, the next draw moves the child to 500 - 20 = 480 without
// a call from the test.
TEST_F(ComponentTest, AnInsertedChildIsLaidOutAtOnceAndFollowsItsParentAtEveryDraw)
{
    Component* pRoot = addRoot();
    pRoot->setAnchorPoint(engine::Vec2(0, 0));
    pRoot->setContentSize(engine::Size(720, 400));
    Component* pChild = Component::create();
    pChild->setAnchor(static_cast<int>(Anchor::kRight));
    pChild->setAnchorRect(jqv::gui::Rect(0, 0, 0, 20));

    pRoot->addChildComponent(pChild);
    EXPECT_EQ(pChild->getPositionX(), 700);

    pRoot->setContentSize(engine::Size(500, 400));
    harness().step();
    EXPECT_EQ(pChild->getPositionX(), 480);
}

// Notes whether its parent's transform had changed since the last draw.
class TransformWatcher : public engine::Node {
public:
    static TransformWatcher* create() { return engine::finishCreate(new TransformWatcher(), true); }

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override
    {
        // Overwritten at every draw, so it describes only the latest one. The flag comes from the
        // parent, which is why the watcher has to be a child of the component under test.
        m_moved = (parentFlags & kFlagTransformDirty) != 0;
        // The base visit must still run, or the node's own transform and children would not be
        // processed.
        engine::Node::visit(renderer, parentTransform, parentFlags);
    }

    bool m_moved = false;
};

// Anchored components are laid out again at each draw. If writing back an unchanged position
// marked the transform dirty, the whole subtree would be recomputed in every frame.
TEST_F(ComponentTest, AnAnchoredComponentThatStaysPutLeavesItsTransformClean)
{
    Component* pRoot = addRoot();
    pRoot->setAnchor(static_cast<int>(Anchor::kRight));
    pRoot->setAnchorRect(jqv::gui::Rect(0, 0, 0, 20));
    auto* pWatcher = TransformWatcher::create();
    pRoot->addChild(pWatcher);
    // The first draw always counts as moved, since the root has just been placed. Only the second
    // one shows whether an idle component stays clean.
    harness().step();
    EXPECT_TRUE(pWatcher->m_moved);

    harness().step();
    EXPECT_FALSE(pWatcher->m_moved);

    pRoot->setAnchorRect(jqv::gui::Rect(0, 0, 0, 20.0f + 1.0e-7f));
    harness().step();
    EXPECT_FALSE(pWatcher->m_moved);

    // A real change must still get through: the new margin gives 720 - 30 = 690 and marks the
    // transform dirty again.
    pRoot->setAnchorRect(jqv::gui::Rect(0, 0, 0, 30));
    harness().step();
    EXPECT_TRUE(pWatcher->m_moved);
    EXPECT_EQ(pRoot->getPositionX(), 690);
}

// Flags are combined by OR and not by addition: 1 | 4 is 5, and adding kTop a second time leaves
// it at 5.
TEST_F(ComponentTest, AddAnchorAddsOneFlag)
{
    Component* pComponent = Component::create();
    pComponent->setAnchor(static_cast<int>(Anchor::kLeft));

    pComponent->addAnchor(Anchor::kTop);
    pComponent->addAnchor(Anchor::kTop);

    EXPECT_EQ(pComponent->getAnchor().value(), 5);
}

// The search looks through all direct children before it goes deeper. The nested "target" sits
// under the first child, yet the direct one is returned, and of two direct ones the earlier in the
// list.
TEST_F(ComponentTest, FindByNamePrefersADirectChildAndTheFirstInListOrder)
{
    Component* pRoot = named("root");
    Component* pDeep = named("target");
    Component* pFirst = named("first");
    pFirst->addChildComponent(pDeep);
    pRoot->addChildComponent(pFirst);
    Component* pDirect = named("target");
    pRoot->addChildComponent(pDirect);
    pRoot->addChildComponent(named("target"));

    EXPECT_EQ(pRoot->findChildComponentByName("target"), pDirect);
    EXPECT_EQ(pFirst->findChildComponentByName("target"), pDeep);
    EXPECT_EQ(pRoot->findChildComponentByName(""), nullptr);
    EXPECT_EQ(pRoot->findChildComponentByName("missing"), nullptr);
    EXPECT_EQ(Component::create()->findChildComponentByName("target"), nullptr);
    // The typed form gives null when the component found is not of the requested type, so callers
    // have to check the result.
    EXPECT_EQ(pRoot->findChildComponentByName<jqv::gui::Window>("target"), nullptr);
    EXPECT_EQ(pRoot->findChildComponentByName<Component>("first"), pFirst);
}

// Follows the same rule as the search by name: the direct child with tag 7 wins over the deeper
// one, although the branch holding that one comes first.
TEST_F(ComponentTest, FindByTagSearchesTheSameWay)
{
    Component* pRoot = named("root");
    Component* pBranch = named("branch", 1);
    pBranch->addChildComponent(named("deep", 7));
    pRoot->addChildComponent(pBranch);
    pRoot->addChildComponent(named("direct", 7));

    EXPECT_EQ(pRoot->findChildComponentByTag(7)->getName(), "direct");
    EXPECT_EQ(pBranch->findChildComponentByTag(7)->getName(), "deep");
    EXPECT_EQ(pRoot->findChildComponentByTag(9), nullptr);
}

// The children "c" and "d" are neighbours on purpose. A loop that removes an entry and then moves
// on would skip the second of them.
TEST_F(ComponentTest, RemovingByTagRemovesEveryChildWithTheTag)
{
    Component* pRoot = addRoot();
    pRoot->addChildComponent(named("a", 7));
    pRoot->addChildComponent(named("b", 3));
    pRoot->addChildComponent(named("c", 7));
    pRoot->addChildComponent(named("d", 7));

    pRoot->removeChildComponentByTag(7);

    EXPECT_THAT(names(*pRoot), ElementsAre("b"));
    EXPECT_EQ(pRoot->getChildrenCount(), 1u);
}

// Removal detaches the child at once but defers the last release to the next step, so code that is
// still using the child in this frame does not lose it.
TEST_F(ComponentTest, ARemovedChildLivesUntilTheReleasePoolFlips)
{
    Component* pRoot = addRoot();
    Component* pChild = named("child");
    pRoot->addChildComponent(pChild);
    harness().step();
    const engine::RefPtr<Component> watcher(pChild);
    // The step has already dropped the pool's reference from creation. The three left are the
    // watcher's and two held through the tree.
    ASSERT_EQ(pChild->getReferenceCount(), 3u);

    pRoot->removeChildComponent(pChild);

    EXPECT_FALSE(pRoot->containsChildComponent(pChild));
    EXPECT_EQ(pChild->getParent(), nullptr);
    EXPECT_EQ(pChild->getParentComponent(), nullptr);
    // The tree's two references are gone, and one is kept until the pool flips. With the watcher's
    // own that makes 2, and after the step 1.
    EXPECT_EQ(pChild->getReferenceCount(), 2u);
    harness().step();
    EXPECT_EQ(pChild->getReferenceCount(), 1u);
}

TEST_F(ComponentTest, RemovingEveryChildDetachesThemInListOrder)
{
    Component* pRoot = addRoot();
    pRoot->addChildComponent(named("a"));
    pRoot->addChildComponent(named("b"));

    pRoot->removeAllChildComponents();

    EXPECT_FALSE(pRoot->hasChildComponents());
    // Once created, the list stays and is merely empty. Callers thus have two forms of "no
    // children" to handle, null and empty.
    EXPECT_NE(pRoot->getChildComponents(), nullptr);
    EXPECT_EQ(pRoot->getChildrenCount(), 0u);
}

// The engine's addChild and removeChild still work for components, but they are redirected to the
// component calls so that both child lists stay in step, and they log a warning. The z-order is
// passed on and the tag set earlier is kept. A plain node becomes an engine child only, so the
// component list has size 1.
TEST_F(ComponentTest, AComponentGivenToAddChildBecomesAChildComponentWithAWarning)
{
    Component* pRoot = addRoot();
    Component* pChild = named("child", 4);
    engine::Node* pPlain = engine::Node::create();

    pRoot->addChild(pChild, 3);
    pRoot->addChild(pPlain);

    EXPECT_TRUE(pRoot->containsChildComponent(pChild));
    EXPECT_EQ(pChild->getLocalZOrder(), 3);
    EXPECT_EQ(pChild->getTag(), 4);
    EXPECT_EQ(pChild->getParentComponent(), pRoot);
    EXPECT_EQ(pPlain->getParent(), pRoot);
    EXPECT_EQ(pRoot->getChildComponents()->size(), 1u);
    EXPECT_TRUE(log().contains(
        "[Gui][Warning] [WARNING] Don't use addChild function, please use addChildComponent."));

    // Cleared so that the second warning can only come from removeChild.
    log().clear();
    pRoot->removeChild(pChild);
    EXPECT_FALSE(pRoot->containsChildComponent(pChild));
    EXPECT_TRUE(log().contains("[WARNING] Don't use addChild function"));
}

// The engine's own way of removing a child would log the warning about addChild. Its absence shows
// that the call goes to the parent's component function directly.
TEST_F(ComponentTest, RemovingFromTheParentGoesThroughTheParentComponent)
{
    Component* pRoot = addRoot();
    Component* pChild = named("child");
    pRoot->addChildComponent(pChild);

    pChild->removeFromParentAndCleanup(true);

    EXPECT_FALSE(pRoot->hasChildComponents());
    EXPECT_FALSE(log().contains("[WARNING]"));
}

// Each of the five calls logs one failed assertion and returns without changing anything, so the
// child list is not even created.
TEST_F(ComponentTest, NullArgumentsAreReportedAndIgnored)
{
    Component* pRoot = addRoot();

    pRoot->addChildComponent(nullptr);
    pRoot->insertComponent(nullptr, 0, 0);
    pRoot->removeChildComponent(nullptr);
    pRoot->reorderChildComponent(nullptr, 1);
    pRoot->addChild(nullptr);

    EXPECT_EQ(pRoot->getChildComponents(), nullptr);
    int reports = 0;
    for (const std::string& line : log().lines()) {
        // The comparison yields 0 or 1, so this counts the matching lines.
        reports +=
            line.find("[System][Critical] Assert failed: Argument must be non-nil") != std::string::npos;
    }
    EXPECT_EQ(reports, 5);
}

// Adding or reordering does not move entries right away. The list keeps its insertion order until
// the next sort, either in a step or through sortAllChildren(). Equal z-orders keep their relative
// order: "b" and "c", both 1, come before "a" with 2, and moving "b" to 5 then gives "c", "a",
// "b".
TEST_F(ComponentTest, TheChildListFollowsTheZOrderStablyAtTheNextSort)
{
    Component* pRoot = addRoot();
    pRoot->addChildComponent(named("a"), 2);
    pRoot->addChildComponent(named("b"), 1);
    pRoot->addChildComponent(named("c"), 1);
    EXPECT_THAT(names(*pRoot), ElementsAre("a", "b", "c"));

    harness().step();
    EXPECT_THAT(names(*pRoot), ElementsAre("b", "c", "a"));

    pRoot->reorderChildComponent(pRoot->findChildComponentByName("b"), 5);
    pRoot->sortAllChildren();
    EXPECT_THAT(names(*pRoot), ElementsAre("c", "a", "b"));
}

// The search starts at the parent and passes over components that are not windows. A window is
// therefore not its own parent window, and one at the top gets null.
TEST_F(ComponentTest, TheParentWindowIsTheNearestWindowAbove)
{
    jqv::gui::Window* pWindow = jqv::gui::Window::create();
    Component* pMiddle = named("middle");
    Component* pLeaf = named("leaf");
    pMiddle->addChildComponent(pLeaf);
    pWindow->addChildComponent(pMiddle);

    EXPECT_EQ(pLeaf->getParentWindow(), pWindow);
    EXPECT_EQ(pWindow->getParentWindow(), nullptr);
}

// The rectangle spans 50 to 110 on both axes. The box at 100 to 110 reaches exactly to its edge
// and still counts as inside, while the box at 0 to 10 lies clear of it.
TEST_F(ComponentTest, SelectsTheChildrenByTheirBoxes)
{
    Component* pRoot = named("root");
    pRoot->addChildComponent(placed(0, 0, 10, 10));
    pRoot->addChildComponent(placed(100, 100, 10, 10));
    // No sort has run, so index 1 is still the second child added.
    pRoot->getChildComponents()->at(1)->setName("far");

    const std::vector<Component*> inside =
        pRoot->selectChildComponentsInsideRect(engine::Rect(50, 50, 60, 60));
    const std::vector<Component*> outside =
        pRoot->selectChildComponentsOutsideRect(engine::Rect(50, 50, 60, 60));

    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside.front()->getName(), "far");
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_NE(outside.front()->getName(), "far");
}

} // namespace
