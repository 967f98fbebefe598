/*
 * Checks how jqv::EventDispatcher calls and removes listeners, with a two-value enum as the event
 * type and an int as the argument. Listeners write their name and the value they received into one
 * list, so comparing that list shows who ran, in what order and in which dispatch. Several cases
 * change the listeners from inside a running listener: a removed entry stops being called at once,
 * but is erased only when the outermost dispatch of its event has ended.
 */
#include "../../system/LogCapture.h"

#include "base/event/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

enum class Kind { Opened, Closed };

using Dispatcher = jqv::EventDispatcher<Kind, std::function<void(int)>>;

class EventDispatcherTest : public ::testing::Test {
protected:
    // Captures the name by value, because the listener runs after the argument string is gone. The
    // name "a" dispatched with 1 is recorded as "a1".
    std::function<void(int)> recorder(const std::string& name)
    {
        return [this, name](int value) { m_calls.push_back(name + std::to_string(value)); };
    }

    Dispatcher m_dispatcher;
    std::vector<std::string> m_calls;
    // Only the addresses of the owners matter, as keys for removal; the integers themselves are
    // never read.
    int m_ownerA = 0;
    int m_ownerB = 0;
    int m_ownerC = 0;
};

TEST_F(EventDispatcherTest, ListenersRunInRegistrationOrderPerType)
{
    m_dispatcher.addEventListener(Kind::Opened, &m_ownerA, recorder("a"));
    m_dispatcher.addEventListener(Kind::Closed, &m_ownerB, recorder("closed"));
    m_dispatcher.addEventListener(Kind::Opened, &m_ownerB, recorder("b"));
    // A second registration by the same owner goes to the end as an entry of its own and does not
    // replace the first.
    m_dispatcher.addEventListener(Kind::Opened, &m_ownerA, recorder("a-again"));

    m_dispatcher.dispatchEvent(Kind::Opened, 1);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a1", "b1", "a-again1"}));
}

TEST_F(EventDispatcherTest, RemovalByOwnerRemovesEveryEntryOfTheOwner)
{
    Dispatcher::Event& event = m_dispatcher[Kind::Opened];
    event.addEventListener(&m_ownerA, recorder("a"));
    event.addEventListener(&m_ownerB, recorder("b"));
    event.addEventListener(&m_ownerA, recorder("a-again"));
    event.removeEventListener(&m_ownerA);
    event.dispatch(2);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"b2"}));
    EXPECT_EQ(event.getListenerCount(), 1u);
}

TEST_F(EventDispatcherTest, RemovalByHandleRemovesOneRegistration)
{
    Dispatcher::Event& event = m_dispatcher[Kind::Opened];
    const auto first = event.addEventListener(&m_ownerA, recorder("a"));
    event.addEventListener(&m_ownerA, recorder("a-again"));
    // The handle stands for one registration, so the second entry survives although it has the
    // same owner.
    event.removeEventListener(first);
    event.dispatch(3);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a-again3"}));
}

TEST_F(EventDispatcherTest, AListenerRemovedDuringADispatchIsSkippedAndErasedAfterwards)
{
    Dispatcher::Event& event = m_dispatcher[Kind::Opened];
    event.addEventListener(&m_ownerA, [&](int value) {
        m_calls.push_back("a" + std::to_string(value));
        event.removeEventListener(&m_ownerB);
        EXPECT_TRUE(event.isDispatching());
        // The removed listener already counts as gone here, although its entry stays in place
        // until the dispatch ends.
        EXPECT_FALSE(event.hasListener(&m_ownerB));
    });
    event.addEventListener(&m_ownerB, recorder("b"));
    event.addEventListener(&m_ownerC, recorder("c"));

    event.dispatch(4);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a4", "c4"}));
    EXPECT_FALSE(event.isDispatching());
    EXPECT_EQ(event.getListenerCount(), 2u);
}

// Erasing the entry at once would destroy the std::function whose body is still running, so
// self-removal depends on the delayed erase.
TEST_F(EventDispatcherTest, AListenerMayRemoveItselfAndIsNotCalledAgain)
{
    Dispatcher::Event& event = m_dispatcher[Kind::Opened];
    event.addEventListener(&m_ownerA, [&](int value) {
        m_calls.push_back("a" + std::to_string(value));
        event.removeEventListener(&m_ownerA);
    });
    event.addEventListener(&m_ownerB, recorder("b"));
    event.dispatch(1);
    event.dispatch(2);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

// The outer dispatch records a1, then a's nested dispatch records a2, b2 and c2, with b removing
// itself on the way. Back in the outer dispatch b is skipped and c1 follows.
TEST_F(EventDispatcherTest, NestedDispatchesEraseOnlyWhenTheOutermostEnds)
{
    Dispatcher::Event& event = m_dispatcher[Kind::Opened];
    event.addEventListener(&m_ownerA, [&](int value) {
        m_calls.push_back("a" + std::to_string(value));
        // Without this condition the nested dispatch would call this listener again without end.
        if (value == 1) {
            event.dispatch(2);
            // The inner dispatch has ended but the outer one has not, so a plain flag cleared by
            // the inner one would fail here.
            EXPECT_TRUE(event.isDispatching());
        }
    });
    event.addEventListener(&m_ownerB, [&](int value) {
        m_calls.push_back("b" + std::to_string(value));
        event.removeEventListener(&m_ownerB);
    });
    event.addEventListener(&m_ownerC, recorder("c"));

    event.dispatch(1);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a1", "a2", "b2", "c2", "c1"}));
    EXPECT_EQ(event.getListenerCount(), 2u);
}

// The new entry is appended while the dispatch is walking the listeners, so the walk has to cope
// with growth and must not stop at the count it started with.
TEST_F(EventDispatcherTest, AListenerAddedDuringADispatchIsReachedByIt)
{
    Dispatcher::Event& event = m_dispatcher[Kind::Opened];
    event.addEventListener(&m_ownerA, [&](int value) {
        m_calls.push_back("a" + std::to_string(value));
        if (value == 1) {
            event.addEventListener(&m_ownerB, recorder("b"));
        }
    });
    event.dispatch(1);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a1", "b1"}));
}

// Erasing is delayed per event, not per dispatcher: Closed is not being dispatched, so its count
// drops to 0 immediately.
TEST_F(EventDispatcherTest, RemovingDuringAnotherTypesDispatchErasesAtOnce)
{
    m_dispatcher.addEventListener(Kind::Closed, &m_ownerB, recorder("closed"));
    m_dispatcher.addEventListener(Kind::Opened, &m_ownerA, [&](int) {
        m_dispatcher.removeEventListener(Kind::Closed, &m_ownerB);
        EXPECT_EQ(m_dispatcher[Kind::Closed].getListenerCount(), 0u);
    });
    m_dispatcher.dispatchEvent(Kind::Opened, 0);
    m_dispatcher.dispatchEvent(Kind::Closed, 0);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(EventDispatcherTest, RemovingAnOwnerFromEveryType)
{
    m_dispatcher.addEventListener(Kind::Opened, &m_ownerA, recorder("opened"));
    m_dispatcher.addEventListener(Kind::Closed, &m_ownerA, recorder("closed"));
    m_dispatcher.removeEventListener(&m_ownerA);
    m_dispatcher.dispatchEvent(Kind::Opened, 0);
    m_dispatcher.dispatchEvent(Kind::Closed, 0);
    EXPECT_TRUE(m_calls.empty());
}

// The exception passes through dispatch to the caller, so b misses value 1. The dispatching state
// and the pending removal must still be settled on that way out, which the second dispatch
// confirms with b2 alone.
TEST_F(EventDispatcherTest, AThrowingListenerLeavesTheEventUsable)
{
    Dispatcher::Event& event = m_dispatcher[Kind::Opened];
    event.addEventListener(&m_ownerA, [&](int) {
        event.removeEventListener(&m_ownerA);
        throw std::runtime_error("listener failed");
    });
    event.addEventListener(&m_ownerB, recorder("b"));
    EXPECT_THROW(event.dispatch(1), std::runtime_error);
    EXPECT_FALSE(event.isDispatching());
    EXPECT_FALSE(event.hasListener(&m_ownerA));
    event.dispatch(2);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"b2"}));
}

// Calling an empty std::function throws std::bad_function_call, so it is turned away on
// registration: the handle has id 0, an assert is logged and a later dispatch finds nothing to
// call.
TEST_F(EventDispatcherTest, AnEmptyListenerIsRefused)
{
    LogCapture capture;
    const auto handle = m_dispatcher.addEventListener(Kind::Opened, &m_ownerA, std::function<void(int)>());
    EXPECT_EQ(handle.id, 0u);
    EXPECT_TRUE(capture.contains("Assert failed: EventDispatcher: an empty listener is not added."));
    EXPECT_NO_THROW(m_dispatcher.dispatchEvent(Kind::Opened, 1));
}

// An Event works without a dispatcher around it, and each array element keeps its own listeners,
// so "nobody" does not overwrite the received text.
TEST(EventDispatcherArray, EventsMayStandAloneInAnArray)
{
    jqv::EventDispatcher<Kind, std::function<void(const std::string&)>>::Event events[2];
    std::string received;
    int owner = 0;
    events[1].addEventListener(&owner, [&](const std::string& text) { received = text; });
    events[1].dispatch(std::string("answer"));
    events[0].dispatch(std::string("nobody"));
    EXPECT_EQ(received, "answer");
}

} // namespace
