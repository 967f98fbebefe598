/*
 * Checks how action spawners are looked up by name, registered under new names and used to build
 * actions. The factory is one shared instance reached through static calls, and most tests use it
 * without creating it, so it must be in place before a test body runs. Lookups hand out a spawner,
 * the spawner makes an action, and addEndCallback can wrap that action with a call that follows
 * it.
 */
#include "GuiFixture.h"

#include "gui/ActionFactory.h"
#include "gui/IconPopUpActionSpawner.h"
#include "gui/PopUpDownEventActionSpawner.h"

#include "engine/actions/Call.h"

#include <memory>

namespace {

using jqv::gui::ActionFactory;
using jqv::gui::IActionSpawner;
using jqv::gui::IEventActionSpawner;

class ActionFactoryTest : public GuiFixture {};

TEST_F(ActionFactoryTest, FindsTheToolkitsSpawnersByName)
{
    for (const char* name : {"FallOnFloor", "IconPopUp", "IconStageIn", "IconStageOut", "TitleSlideIn"}) {
        const IActionSpawner* pSpawner = ActionFactory::getActionSpawner(name);
        ASSERT_NE(pSpawner, nullptr) << name;
        // A null argument list is accepted by each of these spawners and still gives an action.
        EXPECT_NE(pSpawner->createAction(0.2f, nullptr), nullptr) << name;
    }
    EXPECT_NE(ActionFactory::getEventActionSpawner("PopUpDown")->createBeginAction(0.2f, nullptr), nullptr);
    EXPECT_NE(ActionFactory::getEventActionSpawner<jqv::gui::PopUpDownEventActionSpawner>("PopUpDown"),
              nullptr);
}

TEST_F(ActionFactoryTest, AnUnknownNameGivesASpawnerThatMakesNothing)
{
    const IActionSpawner* pSpawner = ActionFactory::getActionSpawner("Unknown");
    // IconPopUp is a known name, but not as an event spawner, so this lookup treats it like an
    // unknown one.
    const IEventActionSpawner* pEventSpawner = ActionFactory::getEventActionSpawner("IconPopUp");

    ASSERT_NE(pSpawner, nullptr);
    EXPECT_EQ(pSpawner->createAction(0.2f, nullptr), nullptr);
    ASSERT_NE(pEventSpawner, nullptr);
    EXPECT_EQ(pEventSpawner->createBeginAction(0.2f, nullptr), nullptr);
    EXPECT_EQ(pEventSpawner->createEndAction(0.2f, nullptr), nullptr);
    // The typed lookup answers an unknown name with null, unlike the untyped ones above, so its
    // callers have to check the pointer.
    EXPECT_EQ(ActionFactory::getEventActionSpawner<jqv::gui::PopUpDownEventActionSpawner>("Unknown"),
              nullptr);
}

TEST_F(ActionFactoryTest, RefusesEmptyNamesNullSpawnersAndNamesTaken)
{
    ActionFactory& factory = *ActionFactory::getInstance();

    // An empty name and a null spawner share the code -10, while a name already in use gives -100
    // and a log entry.
    EXPECT_EQ(factory.registerSpawner("", std::make_unique<jqv::gui::IconPopUpActionSpawner>()), -10);
    EXPECT_EQ(factory.registerSpawner("Other", std::unique_ptr<IActionSpawner>()), -10);
    EXPECT_EQ(factory.registerSpawner("IconPopUp", std::make_unique<jqv::gui::IconPopUpActionSpawner>()),
              -100);
    EXPECT_TRUE(
        log().contains("[System][Critical] Assert failed: The spawner of the name is already registered."));
    EXPECT_EQ(factory.registerSpawner<jqv::gui::PopUpDownEventActionSpawner>(), -100);
    // Only the name has to be unique: the same spawner class is accepted again under a new name,
    // and 0 means success.
    EXPECT_EQ(factory.registerSpawner("Bigger", std::make_unique<jqv::gui::IconPopUpActionSpawner>()), 0);
    EXPECT_NE(ActionFactory::getActionSpawner("Bigger")->createAction(0.1f, nullptr), nullptr);
}

TEST_F(ActionFactoryTest, WithoutAFactoryThereAreNoSpawners)
{
    ActionFactory::terminate();

    // With no factory the lookups return null itself, not a spawner that makes nothing.
    EXPECT_EQ(ActionFactory::getActionSpawner("IconPopUp"), nullptr);
    EXPECT_EQ(ActionFactory::getEventActionSpawner("PopUpDown"), nullptr);
    EXPECT_TRUE(ActionFactory::initialize());
    // A repeated initialize also reports true, so calling it while the factory exists is allowed.
    EXPECT_TRUE(ActionFactory::initialize());
}

TEST_F(ActionFactoryTest, AnEndCallbackFollowsTheAction)
{
    int called = 0;
    engine::FiniteTimeAction* pAction =
        ActionFactory::getActionSpawner("IconPopUp")->createAction(0.2f, nullptr);

    engine::FiniteTimeAction* pSequence =
        ActionFactory::addEndCallback(pAction, engine::Call::create([&called] { ++called; }));
    // The callback adds no time, so the sequence lasts as long as the action alone.
    ASSERT_NE(pSequence, nullptr);
    EXPECT_FLOAT_EQ(pSequence->getDuration(), 0.2f);
    engine::Node* pNode = engine::Node::create();
    scene().addChild(pNode);
    pNode->runAction(pSequence);
    // Running 0.25 s passes the 0.2 s end, so the callback must have fired, and exactly once.
    harness().runFor(0.25);
    EXPECT_EQ(called, 1);

    // Either argument being null gives no sequence.
    EXPECT_EQ(ActionFactory::addEndCallback(nullptr, engine::Call::create([] {})), nullptr);
    EXPECT_EQ(ActionFactory::addEndCallback(pAction, nullptr), nullptr);
    EXPECT_TRUE(log().contains("Assert failed: It is necessary to specify an argument. "));
}

} // namespace
