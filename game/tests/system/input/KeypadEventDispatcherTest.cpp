/*
 * Tests a process-wide list of handlers for the back and menu keys, each stored with an owner. A
 * key release goes from the engine's input queue to the dispatcher's keyboard listener and on to
 * the handlers, newest first, until one returns true. The fixture creates the instance for each
 * test and ends it afterwards, and the handlers write to one call list that shows their order and
 * the key they got. The last test covers WinKeyboard, whose key queries answer false here.
 */
#include "../FrameServicesFixture.h"

#include "base/object/CCMakeShared.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/input/WinKeyboard.h"

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyListener.h"
#include "engine/loop/Director.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using jqv::KeypadEventDispatcher;

class KeypadEventDispatcherTest : public ::testing::Test {
protected:
    // The members are built before this body and destroyed after the destructor's, so the frame
    // services are running whenever the dispatcher is started or ended.
    KeypadEventDispatcherTest() { KeypadEventDispatcher::initialize(); }
    ~KeypadEventDispatcherTest() override { KeypadEventDispatcher::terminate(); }

    static std::shared_ptr<engine::Ref> makeOwner()
    {
        // Every call makes a new node, so two owners are never the same object. The shared pointer
        // keeps the node alive once the autorelease pool lets go.
        return jqv::cc_make_shared<engine::Ref>(engine::Node::create());
    }

    KeypadEventDispatcher& dispatcher() { return *KeypadEventDispatcher::getInstance(); }

    // A handler that records its name and key and answers `takes`.
    KeypadEventDispatcher::Handler recorder(const std::string& name, bool takes)
    {
        // Name and answer are captured by value because the handler is stored and runs after this
        // method has returned. A back key is recorded as popup:0 and a menu key as popup:1.
        return [this, name, takes](KeypadEventDispatcher::EventInfo* info) {
            m_calls.push_back(name + ":" + std::to_string(info->key));
            return takes;
        };
    }

    // Takes a raw code so that keys other than back and menu can be sent. The event is merely
    // queued; handlers see it during the next harness step.
    void postKey(engine::InputEvent::Kind kind, int code)
    {
        engine::InputEvent event;
        event.kind = kind;
        event.keyCode = code;
        engine::Director::getInstance().getInputQueue().post(event);
    }

    FrameServicesFixture m_frames;
    std::vector<std::string> m_calls;
};

TEST(KeypadEventDispatcherInstance, IsEmptyBeforeInitialize)
{
    FrameServicesFixture frames;
    // Ends any instance left by other code, so the result does not depend on test order.
    KeypadEventDispatcher::terminate();
    EXPECT_EQ(KeypadEventDispatcher::getInstance(), nullptr);
}

TEST_F(KeypadEventDispatcherTest, TheNewestHandlerTakesTheBackKeyFirst)
{
    const auto scene = makeOwner();
    const auto window = makeOwner();
    const auto popup = makeOwner();
    dispatcher().add(scene, recorder("scene", true));
    dispatcher().add(window, recorder("window", true));
    dispatcher().add(popup, recorder("popup", true));

    m_frames.harness().key(engine::KeyCode::Back);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"popup:0"}));
}

TEST_F(KeypadEventDispatcherTest, HandlersThatDeclineHandTheKeyOn)
{
    dispatcher().add(makeOwner(), recorder("scene", true));
    dispatcher().add(makeOwner(), recorder("window", false));
    dispatcher().add(makeOwner(), recorder("popup", false));

    m_frames.harness().key(engine::KeyCode::Menu);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"popup:1", "window:1", "scene:1"}));
}

TEST_F(KeypadEventDispatcherTest, OnlyReleasesOfBackAndMenuReachHandlers)
{
    dispatcher().add(makeOwner(), recorder("any", false));
    // Codes 6 and 15 are back and menu, as the second half shows, but a press of either is
    // ignored. Releases of 7, 0 and 82 belong to neither key; the raw code 0 must not be mistaken
    // for the handler value 0 that means back.
    postKey(engine::InputEvent::Kind::KeyPressed, 6);
    postKey(engine::InputEvent::Kind::KeyPressed, 15);
    postKey(engine::InputEvent::Kind::KeyReleased, 7);
    postKey(engine::InputEvent::Kind::KeyReleased, 0);
    postKey(engine::InputEvent::Kind::KeyReleased, 82);
    m_frames.harness().step();
    EXPECT_TRUE(m_calls.empty());

    postKey(engine::InputEvent::Kind::KeyReleased, 6);
    postKey(engine::InputEvent::Kind::KeyReleased, 15);
    m_frames.harness().step();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"any:0", "any:1"}));
}

TEST_F(KeypadEventDispatcherTest, RemovalDuringADispatchCountsFromTheNextKey)
{
    const auto first = makeOwner();
    const auto second = makeOwner();
    dispatcher().add(first, recorder("first", false));
    dispatcher().add(second, [this, second](KeypadEventDispatcher::EventInfo*) {
        m_calls.push_back("second");
        // The handler removes itself while the dispatch that called it is still under way. That
        // round must go on to the older handler undisturbed, and the removal shows in the next
        // one.
        dispatcher().remove(second);
        return false;
    });

    dispatcher().dispatchEvent(KeypadEventDispatcher::kKeyBack);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"second", "first:0"}));

    m_calls.clear();
    dispatcher().dispatchEvent(KeypadEventDispatcher::kKeyBack);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first:0"}));
}

TEST_F(KeypadEventDispatcherTest, RemovingAnOwnerRemovesAllItsEntries)
{
    const auto owner = makeOwner();
    const auto other = makeOwner();
    dispatcher().add(other, recorder("other", false));
    dispatcher().add(owner, recorder("a", false));
    const KeypadEventDispatcher::Handler copied = recorder("b", false);
    // A second entry under the same owner; one remove call must drop both.
    dispatcher().add(owner, copied);

    dispatcher().remove(owner);
    dispatcher().dispatchEvent(KeypadEventDispatcher::kKeyBack);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"other:0"}));
}

TEST_F(KeypadEventDispatcherTest, AnEntryKeepsItsOwnerAlive)
{
    engine::Node* node = engine::Node::create();
    dispatcher().add(jqv::cc_make_shared<engine::Ref>(node), recorder("node", false));
    m_frames.harness().step();
    // The temporary shared pointer is gone and the step has dropped the pool's reference, so the
    // one that remains is held by the entry. The raw node pointer is valid for no longer than that
    // entry.
    EXPECT_EQ(node->getReferenceCount(), 1u);
    dispatcher().remove(jqv::cc_make_shared<engine::Ref>(node));
}

TEST_F(KeypadEventDispatcherTest, AnEmptyHandlerIsRefused)
{
    dispatcher().add(makeOwner(), KeypadEventDispatcher::Handler());
    EXPECT_TRUE(
        m_frames.log().contains("Assert failed: KeypadEventDispatcher: an empty handler is not added."));
    m_frames.harness().key(engine::KeyCode::Back);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(KeypadEventDispatcherTest, ItsListenerIsAheadOfEveryOtherKeyboardListener)
{
    engine::EventDispatcher& engineDispatcher = engine::Director::getInstance().getEventDispatcher();
    const auto other = jqv::cc_make_shared(engine::KeyListener::create());
    other->onKeyReleased = [this](engine::KeyCode, engine::Event*) { m_calls.push_back("other"); };
    // Just one int is smaller than this priority, so the keypad listener has to sit at the very
    // front to be called earlier.
    ASSERT_TRUE(engineDispatcher.addListenerWithFixedPriority(other.get(), INT_MIN + 1));
    dispatcher().add(makeOwner(), recorder("keypad", true));

    m_frames.harness().key(engine::KeyCode::Back);
    // Taking the key stops the older keypad handlers, not the engine event: the other listener
    // still receives it.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"keypad:0", "other"}));

    // Ending the dispatcher must also unregister its engine listener, leaving just the one added
    // here. The fixture's destructor calls terminate again, this time with no instance.
    KeypadEventDispatcher::terminate();
    EXPECT_EQ(engineDispatcher.getListenerCount(), 1u);
    engineDispatcher.removeListener(other.get());
}

TEST(WinKeyboard, ReadsNoKeysOnThisPlatform)
{
    jqv::WinKeyboard keyboard;
    keyboard.UpdateKeys();
    EXPECT_FALSE(keyboard.isDown(65));
    EXPECT_FALSE(keyboard.isUp(65));
    EXPECT_FALSE(keyboard.isPressed(65));

    EXPECT_FALSE(keyboard.isResumed());
    // The resumed state is false at the start and while updates are off. It turns true when
    // updates are allowed again after having been off.
    keyboard.setAllowUpdate(false);
    EXPECT_FALSE(keyboard.isUpdateAllowed());
    EXPECT_FALSE(keyboard.isResumed());
    keyboard.setAllowUpdate(true);
    EXPECT_TRUE(keyboard.isUpdateAllowed());
    EXPECT_TRUE(keyboard.isResumed());
}

} // namespace
