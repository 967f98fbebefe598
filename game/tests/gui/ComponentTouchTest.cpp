/*
 * Builds small trees of components under a root, feeds them touches through the harness and checks
 * who gets each one. Probes write what happens to them into one log shared by the whole fixture,
 * so the log shows the order across probes as well as the events. A touch enters at a root, which
 * passes it down to its children. Claims record, level by level, who holds touch 0 until it ends
 * or is cancelled. Components must be added under a root before a touch is sent.
 */
#include "GuiFixture.h"
#include "TouchProbe.h"

#include "gui/Component.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::Component;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComponentTouchTest : public GuiFixture {
protected:
    // A probe of 100 x 100 with its lower-left corner at (x, y).
    TouchProbe* probe(const std::string& name, float x = 0.0f, float y = 0.0f)
    {
        TouchProbe* pProbe = TouchProbe::create(name, m_pTouches);
        // With the anchor at the corner, setPosition() places the lower-left corner. A probe at
        // (200, 0) therefore covers x from 200 to 300, and a tap at (50, 50) misses it.
        pProbe->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pProbe->setPosition(x, y);
        pProbe->setContentSize(engine::Size(100.0f, 100.0f));
        return pProbe;
    }

    // Hands over the log and leaves it empty, so each expectation covers only what happened since
    // the last call. A test with several taps needs this to check them one by one.
    std::vector<std::string> touches() { return std::exchange(*m_pTouches, {}); }

    // The probes of one test share this vector, which is what keeps "right refused" before "left
    // began" in a single sequence.
    TouchProbe::Log m_pTouches = std::make_shared<std::vector<std::string>>();
};

// Registration belongs to the root. The probe that caused it never gets a listener of its own,
// because its touches come down through the root.
TEST_F(ComponentTouchTest, TheRootRegistersItsListenerOnceAChildNeedsTouches)
{
    Component* pRoot = addRoot();
    EXPECT_FALSE(pRoot->isTouchEventRegistered());

    TouchProbe* pProbe = probe("button");
    pRoot->addChildComponent(pProbe);

    EXPECT_TRUE(pRoot->isTouchEventRegistered());
    EXPECT_TRUE(pRoot->isContainTouchEnabledChildren());
    EXPECT_FALSE(pProbe->isTouchEventRegistered());
}

// The need for touches travels upwards from the probe through every ancestor, however the tree was
// put together. Only the top of the tree turns that need into a listener.
TEST_F(ComponentTouchTest, EveryLevelFollowsTheTouchChildrenAddedBelowIt)
{
    Component* pRoot = addRoot();
    // A row of plain children leaves the root deaf; a probe added under one of them reaches it.
    Component* pRow = Component::create();
    pRoot->addChildComponent(pRow);
    for (int i = 0; i < 3; ++i) {
        pRow->addChildComponent(Component::create());
    }
    EXPECT_FALSE(pRoot->isTouchEventRegistered());
    EXPECT_FALSE(pRow->isContainTouchEnabledChildren());
    pRow->addChildComponent(probe("deep"));
    EXPECT_TRUE(pRow->isContainTouchEnabledChildren());
    EXPECT_TRUE(pRoot->isContainTouchEnabledChildren());
    EXPECT_TRUE(pRoot->isTouchEventRegistered());

    // Plain children added after it change nothing above; a branch built apart with a probe inside
    // counts once it is added.
    pRoot->addChildComponent(Component::create());
    EXPECT_TRUE(pRoot->isTouchEventRegistered());
    Component* pOther = addRoot();
    Component* pBranch = Component::create();
    Component* pInner = Component::create();
    pInner->addChildComponent(probe("branch"));
    pBranch->addChildComponent(pInner);
    // The branch already holds a probe two levels down, but pOther knows nothing of it until the
    // branch is attached.
    EXPECT_FALSE(pOther->isTouchEventRegistered());
    pOther->addChildComponent(pBranch);
    EXPECT_TRUE(pBranch->isContainTouchEnabledChildren());
    EXPECT_TRUE(pOther->isTouchEventRegistered());
    EXPECT_FALSE(pBranch->isTouchEventRegistered());
}

TEST_F(ComponentTouchTest, ATapReachesTheChildUnderIt)
{
    Component* pRoot = addRoot();
    pRoot->addChildComponent(probe("left", 0, 0));
    pRoot->addChildComponent(probe("right", 200, 0));

    harness().tap(engine::Vec2(50, 50));

    // The child added later is asked first. "right" covers x from 200 to 300 and turns down x =
    // 50, so the root goes on to "left", which takes the touch and gets its end.
    EXPECT_THAT(touches(), ElementsAre("right refused", "left began", "left ended"));
}

TEST_F(ComponentTouchTest, ARootWhoseChildrenAllRefuseLetsTheNextListenerHaveTheTouch)
{
    Component* pBelow = addRoot(0);
    pBelow->addChildComponent(probe("below", 400, 400));
    Component* pAbove = addRoot(1);
    pAbove->addChildComponent(probe("above", 0, 0));

    harness().tap(engine::Vec2(450, 450));

    // The root added with 1 is asked before the one added with 0. Its only probe ends at (100,
    // 100), so (450, 450) is refused there and goes on to the probe that covers 400 to 500.
    EXPECT_THAT(touches(), ElementsAre("above refused", "below began", "below ended"));
    // A refusal must leave no claim behind, or the root would still count as holding touch 0.
    EXPECT_FALSE(pAbove->hasClaimTouchEvent(0));
}

TEST_F(ComponentTouchTest, ARootThatTakesATouchSwallowsItUnlessTold)
{
    Component* pBelow = addRoot(0);
    pBelow->addChildComponent(probe("below"));
    Component* pAbove = addRoot(1);
    pAbove->addChildComponent(probe("above"));

    harness().tap(engine::Vec2(50, 50));
    EXPECT_THAT(touches(), ElementsAre("above began", "above ended"));

    Component* pSharing = addRoot(2);
    pSharing->setSwallowsTouches(false);
    pSharing->addChildComponent(probe("sharing"));
    harness().tap(engine::Vec2(50, 50));
    // The sharing root takes the touch and still lets it pass. The root below it swallows as
    // before, so "below" logs nothing. Both holders get the end, in the order in which they began.
    EXPECT_THAT(touches(), ElementsAre("sharing began", "above began", "sharing ended", "above ended"));
}

TEST_F(ComponentTouchTest, OfTwoOverlappingChildrenTheOneAddedLaterOrHigherGetsTheTouch)
{
    Component* pRoot = addRoot();
    TouchProbe* pFirst = probe("first");
    pRoot->addChildComponent(pFirst);
    pRoot->addChildComponent(probe("second"));

    harness().tap(engine::Vec2(50, 50));
    EXPECT_THAT(touches(), ElementsAre("second began", "second ended"));

    // Both probes cover the same square. While their order is equal the later one wins; raising
    // the first to 1 outweighs the order in which they were added.
    pRoot->reorderChildComponent(pFirst, 1);
    harness().tap(engine::Vec2(50, 50));
    EXPECT_THAT(touches(), ElementsAre("first began", "first ended"));
}

TEST_F(ComponentTouchTest, EveryLevelClaimsTheTouchOnTheWayUpAndLetsItGoAtTheEnd)
{
    Component* pRoot = addRoot();
    Component* pPanel = placed(100, 100, 300, 300);
    TouchProbe* pButton = probe("button", 10, 10);
    pPanel->addChildComponent(pButton);
    pRoot->addChildComponent(pPanel);

    // The button sits at (10, 10) inside a panel at (100, 100), so it covers 110 to 210 on both
    // axes and (150, 150) hits it. The finger stays down so that the claims can be read in the
    // middle of the touch.
    harness().touchDown(0, engine::Vec2(150, 150));
    harness().step();
    EXPECT_TRUE(pRoot->hasClaimTouchEvent(0));
    EXPECT_TRUE(pPanel->hasClaimTouchEvent(0));
    EXPECT_TRUE(pButton->hasClaimTouchEvent(0));
    EXPECT_TRUE(pRoot->hasClaimTouchEventRecursive(0));

    harness().touchMove(0, engine::Vec2(160, 160));
    harness().touchUp(0, engine::Vec2(160, 160));
    harness().step();

    EXPECT_THAT(touches(), ElementsAre("button began", "button moved", "button ended"));
    EXPECT_FALSE(pRoot->hasClaimTouchEventRecursive(0));
}

// The claim made at touch down decides where the end goes, but the button's own handler is skipped
// once it is disabled. The claims on both levels must still be released.
TEST_F(ComponentTouchTest, AChildNoLongerTouchEnabledGetsTheEndRoutedButNotItsOwnEnd)
{
    Component* pRoot = addRoot();
    TouchProbe* pButton = probe("button");
    // This probe keeps a touch child under the root after the button is disabled. It logs no
    // refusal, because the button was added later, is asked first and takes the touch.
    pRoot->addChildComponent(probe("other", 300, 0));
    pRoot->addChildComponent(pButton);
    harness().touchDown(0, engine::Vec2(50, 50));
    harness().step();

    pButton->setTouchEnabled(false);
    harness().touchUp(0, engine::Vec2(50, 50));
    harness().step();

    EXPECT_THAT(touches(), ElementsAre("button began"));
    EXPECT_FALSE(pButton->hasClaimTouchEvent(0));
    EXPECT_FALSE(pRoot->hasClaimTouchEvent(0));
}

TEST_F(ComponentTouchTest, ACancelFollowsTheClaims)
{
    Component* pRoot = addRoot();
    pRoot->addChildComponent(probe("button"));

    harness().touchDown(0, engine::Vec2(50, 50));
    harness().touchCancel(0, engine::Vec2(50, 50));
    // One step handles both the touch down and the cancel, in the order they were sent.
    harness().step();

    EXPECT_THAT(touches(), ElementsAre("button began", "button cancelled"));
    EXPECT_FALSE(pRoot->hasClaimTouchEventRecursive(0));
}

// Hiding and blocking differ in how far the touch gets. Under a hidden panel the button is not
// asked at all, while under a blocked one it is asked and refuses.
TEST_F(ComponentTouchTest, HiddenOrBlockedComponentsRefuseTouches)
{
    Component* pRoot = addRoot();
    Component* pPanel = placed(0, 0, 300, 300);
    TouchProbe* pButton = probe("button");
    pPanel->addChildComponent(pButton);
    pRoot->addChildComponent(pPanel);

    pPanel->setVisible(false);
    harness().tap(engine::Vec2(50, 50));
    EXPECT_THAT(touches(), IsEmpty());

    pPanel->setVisible(true);
    harness().step();
    pPanel->setTouchBlocked(true);
    harness().tap(engine::Vec2(50, 50));
    EXPECT_THAT(touches(), ElementsAre("button refused"));
    // The block is used up by one tap: the flag is down again without a call to clear it, and the
    // next tap goes through.
    EXPECT_FALSE(pPanel->isTouchBlocked());

    harness().tap(engine::Vec2(50, 50));
    EXPECT_THAT(touches(), ElementsAre("button began", "button ended"));
}

TEST_F(ComponentTouchTest, AComponentHiddenOnTheEngineSideRefusesTouches)
{
    Component* pRoot = addRoot();
    TouchProbe* pButton = probe("button");
    pRoot->addChildComponent(pButton);

    // Here the probe itself is hidden rather than its parent, and it does not even log a refusal.
    pButton->setVisible(false);
    harness().tap(engine::Vec2(50, 50));

    EXPECT_THAT(touches(), IsEmpty());
}

TEST_F(ComponentTouchTest, LeavingTheStageLeavesTheRootDeafUntilItsTouchFlagsChange)
{
    Component* pRoot = addRoot();
    pRoot->addChildComponent(probe("button"));
    // Holds a reference while the root has no parent, so that removal does not destroy it before
    // it is added again.
    const engine::RefPtr<Component> keep(pRoot);

    pRoot->removeFromParent();
    EXPECT_FALSE(pRoot->isTouchEventRegistered());
    scene().addChild(pRoot);
    harness().tap(engine::Vec2(50, 50));
    EXPECT_THAT(touches(), IsEmpty());

    // Adding the root back to the scene did not restore its listener. Setting this flag does, with
    // no change to the children.
    pRoot->setTouchEnabledForChildlen(true);
    harness().tap(engine::Vec2(50, 50));
    EXPECT_THAT(touches(), ElementsAre("button began", "button ended"));
}

TEST_F(ComponentTouchTest, AfterTheLastTouchChildGoesTheRootKeepsItsListenerAndRefusesTouches)
{
    Component* pBelow = addRoot(0);
    pBelow->addChildComponent(probe("below"));
    Component* pRoot = addRoot(1);
    TouchProbe* pButton = probe("button");
    pRoot->addChildComponent(pButton);

    pRoot->removeChildComponent(pButton);

    EXPECT_TRUE(pRoot->isTouchEventRegistered());
    harness().tap(engine::Vec2(50, 50));
    // The root still has a listener but no touch child, so it refuses and the touch goes on to the
    // root below instead of being swallowed.
    EXPECT_THAT(touches(), ElementsAre("below began", "below ended"));
}

TEST_F(ComponentTouchTest, ChildrenAreNotAskedWhileTheParentIsNotTouchEnabledForThem)
{
    Component* pRoot = addRoot();
    Component* pPanel = placed(0, 0, 300, 300);
    pPanel->addChildComponent(probe("button"));
    pRoot->addChildComponent(pPanel);

    pPanel->setTouchEnabledForChildlen(false);
    harness().tap(engine::Vec2(50, 50));

    // The log has no refusal either: the panel stops the touch before it asks the button.
    EXPECT_THAT(touches(), IsEmpty());
    EXPECT_FALSE(pPanel->needToCallTouchHandler());
}

TEST_F(ComponentTouchTest, AnAllAtOnceRootHandsNoSingleTouchDown)
{
    Component* pRoot = addRoot();
    // The mode is set before the probe is added, because adding the first touch child is what
    // registers the listener.
    pRoot->setTouchDispatchMode(Component::TouchMode::AllAtOnce);
    pRoot->addChildComponent(probe("button"));

    harness().tap(engine::Vec2(50, 50));

    EXPECT_TRUE(pRoot->isTouchEventRegistered());
    EXPECT_THAT(touches(), IsEmpty());
}

} // namespace
