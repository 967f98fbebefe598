/*
 * Checks how a Component stores event subscriptions and calls them. A subscription joins a target,
 * a member function, a mask of event bits and an optional data object, and notifyEventHandlers
 * walks the bits of its mask and calls the matching subscriptions. A recorder logs the calls as
 * "name:bit", while two small handler classes change the component during a dispatch to pin down
 * what a running dispatch still sees. Reference counts are checked after a harness step, which
 * lets go of the references held by the release pool.
 */
#include "GuiFixture.h"

#include "base/object/CCCapsule.h"
#include "gui/Component.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::Component;
using jqv::gui::EventArgs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test a fresh component named "button" and one recorder, with no subscription between
// them yet.
class ComponentEventHandlersTest : public GuiFixture {
protected:
    ComponentEventHandlersTest()
    {
        m_pComponent = Component::create();
        m_pComponent->setName("button");
        m_pRecorder = HandlerRecorder::create();
    }

    // Both are held by RefPtr because create() hands out objects that the release pool would
    // otherwise drop at the next step.
    engine::RefPtr<Component> m_pComponent;
    engine::RefPtr<HandlerRecorder> m_pRecorder;
};

// Removes its own subscription, and adds another, while it is being called.
class SelfRemover : public engine::Ref {
public:
    // Created through the pool, so a caller that needs the object longer must retain it, as the
    // test does with a RefPtr.
    static SelfRemover* create() { return engine::finishCreate(new SelfRemover(), true); }

    void onEvent(Component* pComponent, EventArgs*)
    {
        ++m_calls;
        // Matches by target, action and event, so one call removes both of the identical
        // subscriptions that the test makes.
        pComponent->removeEventHandler(this, action(), jqv::gui::kEvent_TouchUpInside);
        // Adds a different action, so calls from the new subscription are counted in m_added and
        // cannot be mistaken for calls from the old one.
        pComponent->addEventHandler(this, static_cast<Component::EventAction>(&SelfRemover::onAdded),
                                    jqv::gui::kEvent_TouchUpInside, nullptr);
    }
    void onAdded(Component*, EventArgs*) { ++m_added; }

    static Component::EventAction action()
    {
        // Handlers are stored as member pointers of a base type. The cast holds only when the
        // target passed along with it really is a SelfRemover.
        return static_cast<Component::EventAction>(&SelfRemover::onEvent);
    }

    int m_calls = 0;
    int m_added = 0;

protected:
    SelfRemover() = default;
};

// Takes the component it is called for out of its parent.
class Detacher : public engine::Ref {
public:
    static Detacher* create() { return engine::finishCreate(new Detacher(), true); }

    // Removes the component from inside its own notification, which drops the tree's references to
    // it while the dispatch is still running.
    void onEvent(Component* pComponent, EventArgs*) { pComponent->removeFromParentAndCleanup(true); }

    static Component::EventAction action() { return static_cast<Component::EventAction>(&Detacher::onEvent); }

protected:
    Detacher() = default;
};

// Both the notification and the lookup must cope with a component that has no subscriptions stored
// at all.
TEST_F(ComponentEventHandlersTest, AComponentThatNeverHadAHandlerNotifiesNothing)
{
    m_pComponent->notifyEventHandlers(jqv::gui::kEvent_All, nullptr);

    EXPECT_FALSE(m_pComponent->hasEventHandler(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown));
    EXPECT_THAT(m_pRecorder->takeCalls(), IsEmpty());
}

// The lower bit goes first whatever the order of subscribing: 1 is called before 32, although the
// handler for 32 alone was added first. Within bit 32 the earlier subscription wins. A handler
// sees the single bit it is called for, not the full mask.
TEST_F(ComponentEventHandlersTest, HandlersRunInBitOrderThenSubscriptionOrderEachSeeingItsOwnBit)
{
    m_pComponent->addEventHandlers(m_pRecorder.get(), recordedOther(), jqv::gui::kEvent_TouchUpInside,
                                   nullptr);
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(),
                                   jqv::gui::kEvent_TouchDown | jqv::gui::kEvent_TouchUpInside, nullptr);

    m_pComponent->notifyEventHandlers(jqv::gui::kEvent_All, nullptr);

    EXPECT_THAT(m_pRecorder->takeCalls(), ElementsAre("button:1", "other button:32", "button:32"));
}

// Bits 27 to 31 are ignored even when a handler subscribed with kEvent_All. Bit 26, which is
// 67108864, is the highest one that reaches a handler, and unusable bits next to it do not stop
// it.
TEST_F(ComponentEventHandlersTest, OnlyTheBitsUpTo26CallHandlers)
{
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_All, nullptr);

    // The literal is unsigned and too large for an int, so it is cast. The result is negative,
    // which the walk over the bits has to handle.
    m_pComponent->notifyEventHandlers(static_cast<int>(0xF8000000u), nullptr);
    EXPECT_THAT(m_pRecorder->takeCalls(), IsEmpty());

    m_pComponent->notifyEventHandlers(static_cast<int>(0xF8000000u) | jqv::gui::kEvent_PageScroll, nullptr);
    EXPECT_THAT(m_pRecorder->takeCalls(), ElementsAre("button:67108864"));
}

// The caller's EventArgs is reused and not copied: its type and data are overwritten before each
// call. A handler that needs the values later must therefore save them, and the caller finds those
// of the last call in the object, here kEvent_Change with pData.
TEST_F(ComponentEventHandlersTest, TheSameArgumentsServeEveryCallAndKeepTheLastBitAndData)
{
    auto* pData = jqv::cc_make_capsule(42);
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown, nullptr);
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_Change, pData);
    // Starts with type 0 and no data, so anything found in it afterwards was written by the
    // dispatch.
    EventArgs* pArgs = EventArgs::create(0, nullptr);

    m_pComponent->notifyEventHandlers(jqv::gui::kEvent_TouchDown | jqv::gui::kEvent_Change, pArgs);

    EXPECT_THAT(m_pRecorder->data(), ElementsAre(nullptr, pData));
    EXPECT_EQ(pArgs->eventType, jqv::gui::kEvent_Change);
    EXPECT_EQ(pArgs->pData, pData);
}

// The subscription owns a reference to its data, so the caller need not keep it. Removing the
// subscription gives that reference back at once, without waiting for a step.
TEST_F(ComponentEventHandlersTest, ADataObjectIsKeptByItsSubscription)
{
    auto* pData = jqv::cc_make_capsule(7);
    const engine::RefPtr<engine::Ref> watcher(pData);
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown, pData);
    // Lets the pool drop its reference from creation. What remains is the watcher and the
    // subscription, hence 2.
    harness().step();
    EXPECT_EQ(pData->getReferenceCount(), 2u);

    m_pComponent->removeEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown);

    EXPECT_EQ(pData->getReferenceCount(), 1u);
}

// A mask with two bits acts as two independent subscriptions, so removing 32 leaves 1 in place and
// callable.
TEST_F(ComponentEventHandlersTest, RemovingOneBitOfATwoBitSubscriptionLeavesTheOther)
{
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(),
                                   jqv::gui::kEvent_TouchDown | jqv::gui::kEvent_TouchUpInside, nullptr);

    m_pComponent->removeEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchUpInside);
    m_pComponent->notifyEventHandlers(jqv::gui::kEvent_All, nullptr);

    EXPECT_THAT(m_pRecorder->takeCalls(), ElementsAre("button:1"));
    EXPECT_TRUE(m_pComponent->hasEventHandler(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown));
    EXPECT_FALSE(
        m_pComponent->hasEventHandler(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchUpInside));
}

// Null works as a wildcard, but not equally in both calls. Removal accepts it for the target and
// the action, while the lookup accepts it for the target only and answers false for a null action.
TEST_F(ComponentEventHandlersTest, NullTargetOrActionMatchEverySubscriptionOfTheEvent)
{
    const engine::RefPtr<HandlerRecorder> pOther(HandlerRecorder::create());
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown, nullptr);
    m_pComponent->addEventHandlers(m_pRecorder.get(), recordedOther(), jqv::gui::kEvent_TouchDown, nullptr);
    m_pComponent->addEventHandlers(pOther.get(), recorded(), jqv::gui::kEvent_TouchDown, nullptr);

    EXPECT_TRUE(m_pComponent->hasEventHandler(nullptr, recordedOther(), jqv::gui::kEvent_TouchDown));
    EXPECT_FALSE(m_pComponent->hasEventHandler(nullptr, nullptr, jqv::gui::kEvent_TouchDown));

    // Of the three subscriptions, the two of m_pRecorder go, whatever their action, and the one of
    // pOther stays.
    m_pComponent->removeEventHandler(m_pRecorder.get(), nullptr, jqv::gui::kEvent_TouchDown);
    EXPECT_EQ(m_pComponent->dispatchListforEvent(jqv::gui::kEvent_TouchDown).size(), 1u);

    m_pComponent->removeEventHandler(nullptr, nullptr, jqv::gui::kEvent_TouchDown);
    EXPECT_THAT(m_pComponent->dispatchListforEvent(jqv::gui::kEvent_TouchDown), IsEmpty());
}

// Since null is a wildcard when removing, it cannot be a real target or action, and such a
// subscription is dropped without being stored.
TEST_F(ComponentEventHandlersTest, ASubscriptionWithoutATargetOrActionIsNotAdded)
{
    m_pComponent->addEventHandlers(nullptr, recorded(), jqv::gui::kEvent_TouchDown, nullptr);
    m_pComponent->addEventHandlers(m_pRecorder.get(), nullptr, jqv::gui::kEvent_TouchDown, nullptr);

    EXPECT_THAT(m_pComponent->dispatchListforEvent(jqv::gui::kEvent_TouchDown), IsEmpty());
}

// Duplicates are not merged. Code that subscribes again without removing first gets one more call
// per event.
TEST_F(ComponentEventHandlersTest, TheSameSubscriptionTwiceIsCalledTwice)
{
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown, nullptr);
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown, nullptr);

    m_pComponent->notifyEventHandlers(jqv::gui::kEvent_TouchDown, nullptr);

    EXPECT_THAT(m_pRecorder->takeCalls(), ElementsAre("button:1", "button:1"));
}

// A dispatch works on the list as it was when it started. In the first round both subscriptions
// run, although the first call has already removed them, so m_calls is 2, and the two handlers
// added meanwhile stay silent. In the second round only those two run, so m_added becomes 2 and
// m_calls does not move.
TEST_F(ComponentEventHandlersTest, AHandlerRemovedOrAddedDuringADispatchCountsFromTheNextOne)
{
    const engine::RefPtr<SelfRemover> pRemover(SelfRemover::create());
    m_pComponent->addEventHandler(pRemover.get(), SelfRemover::action(), jqv::gui::kEvent_TouchUpInside,
                                  nullptr);
    m_pComponent->addEventHandler(pRemover.get(), SelfRemover::action(), jqv::gui::kEvent_TouchUpInside,
                                  nullptr);

    m_pComponent->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(pRemover->m_calls, 2);
    EXPECT_EQ(pRemover->m_added, 0);

    m_pComponent->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(pRemover->m_calls, 2);
    EXPECT_EQ(pRemover->m_added, 2);
}

// With null arguments the dispatch supplies its own. A default EventArgs says kEvent_ValueChanged,
// so the logged 256 shows that the type is filled in before the call.
TEST_F(ComponentEventHandlersTest, WithoutArgumentsTheHandlerSeesItsOwnBit)
{
    m_pComponent->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchHold, nullptr);

    m_pComponent->notifyEventHandlers(jqv::gui::kEvent_TouchHold, nullptr);

    EXPECT_THAT(m_pRecorder->takeCalls(), ElementsAre("button:256"));
    EXPECT_EQ(EventArgs::create()->eventType, jqv::gui::kEvent_ValueChanged);
}

TEST_F(ComponentEventHandlersTest, AHandlerMayRemoveTheComponentItWasCalledFor)
{
    Component* pRoot = addRoot();
    Component* pButton = Component::create();
    pButton->setName("button");
    pRoot->addChildComponent(pButton);
    const engine::RefPtr<Detacher> pDetacher(Detacher::create());
    pButton->addEventHandler(pDetacher.get(), Detacher::action(), jqv::gui::kEvent_TouchDown, nullptr);
    pButton->addEventHandler(m_pRecorder.get(), recorded(), jqv::gui::kEvent_TouchDown, nullptr);
    // Drops the pool's reference from creation, so afterwards only the tree keeps the button
    // alive. Without this step the pool would hide a dispatch that fails to keep its component.
    harness().step();

    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchDown, nullptr);

    EXPECT_FALSE(pRoot->hasChildComponents());
    // The recorder subscribed after the detacher and still gets its call with a readable name, so
    // the component has to outlive its removal until the dispatch is over.
    EXPECT_THAT(m_pRecorder->takeCalls(), ElementsAre("button:1"));
}

} // namespace
