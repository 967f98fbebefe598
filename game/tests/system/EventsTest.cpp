/*
 * Tests the event classes, the event flags and the state classes. An event adds listeners to a
 * delegate, and calling the delegate runs them. A bunch issues connections and raises its complete
 * event when a connection reports and none of those still attached is pending. Event flags are
 * read from 64-bit words sent as two halves. A state prepares its successor and hands it to the
 * context, which owns the current state; the journal classes record the order in which that
 * happens.
 */
#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "base/event/EventFlags.h"
#include "base/event/IStateContext.h"
#include "base/event/State.h"
#include "base/event/bunch/Bunch.h"
#include "base/event/bunch/Connection.h"

#include "protocol/login_social_field/t_EventFlags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::event::bunch::Bunch;
using jqv::event::bunch::Connection;

TEST(Event, ListenersRunInConnectionOrderUntilDisconnected)
{
    using NumberDelegate = jqv::event::Delegate<void(int)>;
    NumberDelegate delegate;
    // Listeners are added through the event while calls go through the delegate, so both work on
    // the same listeners.
    jqv::event::Event<NumberDelegate> event(delegate);
    std::vector<std::string> calls;
    auto first = event.connect([&](int n) { calls.push_back("first" + std::to_string(n)); });
    // The returned connection is dropped, yet the listener still hears the second call: letting go
    // of the handle does not disconnect it, only disconnect() does.
    event.connect([&](int n) { calls.push_back("second" + std::to_string(n)); });

    delegate(1);
    first.disconnect();
    delegate(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "second2"}));
}

TEST(Event, TheResultIsTheLastListenersOrNoneWithoutListeners)
{
    using AnswerDelegate = jqv::event::Delegate<int()>;
    AnswerDelegate delegate;
    jqv::event::Event<AnswerDelegate> event(delegate);
    // The result may be absent, which is why it is tested as a condition here and dereferenced
    // below. With two listeners, the 1 of the first is overwritten by the 2 of the last.
    EXPECT_FALSE(delegate());
    event.connect([] { return 1; });
    event.connect([] { return 2; });
    EXPECT_EQ(*delegate(), 2);
}

// Holds a bunch and counts how often it completes. The listener also checks that the event passes
// the bunch itself.
class BunchTest : public ::testing::Test {
protected:
    BunchTest() : m_bunch(Bunch::create())
    {
        m_bunch->getCompleteEvent().connect([this](const std::shared_ptr<Bunch>& bunch) {
            EXPECT_EQ(bunch, m_bunch);
            ++m_completions;
        });
    }

    std::shared_ptr<Bunch> m_bunch;
    int m_completions = 0;
};

TEST_F(BunchTest, FiresOnceAllConnectionsAreDoneInAnyOrder)
{
    for (const std::vector<int>& order :
         {std::vector<int>{0, 1, 2}, std::vector<int>{2, 0, 1}, std::vector<int>{1, 2, 0}}) {
        // Each order gets a new bunch and counter. For the order 2, 0, 1 the bunch stays quiet
        // after connections 2 and 0 and completes on connection 1.
        const auto bunch = Bunch::create();
        int completions = 0;
        bunch->getCompleteEvent().connect([&](const std::shared_ptr<Bunch>&) { ++completions; });
        std::vector<std::shared_ptr<Connection>> connections{bunch->issue(), bunch->issue(), bunch->issue()};
        connections[order[0]]->done();
        connections[order[1]]->done();
        EXPECT_EQ(completions, 0);
        connections[order[2]]->done();
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(BunchTest, FiresAgainAfterAResetAndThreeMoreDones)
{
    std::vector<std::shared_ptr<Connection>> connections{m_bunch->issue(), m_bunch->issue(),
                                                         m_bunch->issue()};
    for (const auto& connection : connections) {
        connection->done();
    }
    EXPECT_EQ(m_completions, 1);
    // The reset marks the issued connections as not done, so the same three can be used for a
    // second round without issuing new ones.
    m_bunch->resetCompletionState();
    EXPECT_FALSE(connections[0]->isDone());
    for (const auto& connection : connections) {
        connection->done();
    }
    EXPECT_EQ(m_completions, 2);
}

TEST_F(BunchTest, ADroppedConnectionCountsAsDone)
{
    auto first = m_bunch->issue();
    auto second = m_bunch->issue();
    first->done();
    EXPECT_EQ(m_completions, 0);
    // Letting go of the last pointer destroys the connection, which counts as done. This works
    // only because the bunch does not itself keep the connection alive.
    second.reset();
    EXPECT_EQ(m_completions, 1);
}

TEST_F(BunchTest, AnUnpluggedConnectionNotifiesNobody)
{
    auto first = m_bunch->issue();
    auto second = m_bunch->issue();
    first->done();
    // After unplugging, neither done() nor the destruction of the connection reaches the bunch. It
    // no longer holds the bunch up either: when the first connection notifies again, that one
    // alone is enough to complete.
    second->unplug();
    second->done();
    EXPECT_EQ(m_completions, 0);
    second.reset();
    EXPECT_EQ(m_completions, 0);
    first->notification();
    EXPECT_EQ(m_completions, 1);
}

TEST_F(BunchTest, HasNoLatchAndWaitsAgainForANewConnection)
{
    auto first = m_bunch->issue();
    first->done();
    // A finished bunch is not locked: each further done() on a finished connection completes it
    // again, hence 2. A new connection then holds it back until it is done as well, which makes 3.
    first->done();
    EXPECT_EQ(m_completions, 2);
    auto late = m_bunch->issue();
    first->done();
    EXPECT_EQ(m_completions, 2);
    late->done();
    EXPECT_EQ(m_completions, 3);
}

TEST_F(BunchTest, ConnectionsOutliveTheirBunchQuietly)
{
    auto connection = m_bunch->issue();
    // The fixture held the bunch's last owner, so the bunch is gone although a connection remains.
    // A connection that kept its bunch alive would raise the count to 1 here.
    m_bunch.reset();
    EXPECT_NO_THROW(connection->done());
    EXPECT_EQ(m_completions, 0);
}

// Each pair is one 64-bit word, given as its high and then its low 32 bits.
GmClProto::t_EventFlags flagsOf(std::initializer_list<std::pair<unsigned, unsigned>> halves)
{
    GmClProto::t_EventFlags flags;
    for (const auto& [high, low] : halves) {
        flags.add(GmClProto::t_EventFlagsElement(high, low));
    }
    return flags;
}

TEST(EventFlags, FlagNIsBitNMod64OfWordNDiv64)
{
    // The low 1 is flag 0 and the high 1 is flag 32. Flag 64 would need a second word, and flags
    // beyond the last word read as off.
    const jqv::EventFlags flags(flagsOf({{1, 1}}));
    EXPECT_TRUE(flags.isEnable(0));
    EXPECT_TRUE(flags.isEnable(32));
    EXPECT_FALSE(flags.isEnable(1));
    EXPECT_FALSE(flags.isEnable(31));
    EXPECT_FALSE(flags.isEnable(64));
}

TEST(EventFlags, LaterElementsCarryHigherFlags)
{
    // The second word starts at flag 64. Its low half 0x4 is bit 2, so flag 66; its high half has
    // the top bit set, which is bit 63 of the word, so flag 127. Flag 2 stays off, since bit 2 is
    // set in the second word but not in the first.
    const jqv::EventFlags flags(flagsOf({{0, 0}, {0x80000000u, 0x4u}}));
    EXPECT_FALSE(flags.isEnable(2));
    EXPECT_TRUE(flags.isEnable(66));
    EXPECT_TRUE(flags.isEnable(127));
    EXPECT_FALSE(flags.isEnable(128));
    EXPECT_FALSE(flags.isEnable(1023));
    EXPECT_FALSE(flags.isEnable(0xFFFFFFFFu));
}

TEST(EventFlags, EmptyFlagsAreAllOff)
{
    EXPECT_FALSE(jqv::EventFlags().isEnable(0));
    EXPECT_FALSE(jqv::EventFlags(GmClProto::t_EventFlags()).isEnable(0));
}

// A context and states that write what happens to them into one journal.
class Journal {
public:
    std::vector<std::string> entries;
};

class JournalState : public jqv::State {
public:
    JournalState(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    // Also runs when a test ends and its context goes, so the journal has to be declared before
    // the context and the states that write to it.
    ~JournalState() override { m_journal.entries.push_back(m_name + ".destroyed"); }

    void onEnter() override { m_journal.entries.push_back(m_name + ".onEnter"); }
    void onExit() override { m_journal.entries.push_back(m_name + ".onExit"); }
    void update(float) override {}
    void setContext(jqv::IStateContext* context) override
    {
        m_journal.entries.push_back(m_name + ".setContext");
        // The base class keeps the context, so the call has to be passed on after it is
        // journalled.
        State::setContext(context);
    }
    jqv::IStateContext* context() const { return getContext(); }

private:
    Journal& m_journal;
    std::string m_name;
};

class JournalContext : public jqv::IStateContext {
public:
    explicit JournalContext(Journal& journal) : m_journal(journal) {}

    void changeState(std::unique_ptr<jqv::State>&& next) override
    {
        m_journal.entries.push_back("context.changeState");
        // The assignment destroys the state whose changeState() is calling this method, so that
        // state must not touch its own members afterwards. The entry above is written first, which
        // puts "context.changeState" before the old state's "destroyed".
        m_current = std::move(next);
    }
    // Installs the first state without calling onEnter. It does leave a setContext entry, which
    // the tests clear before they look at the journal.
    void start(std::unique_ptr<jqv::State> first)
    {
        first->setContext(this);
        m_current = std::move(first);
    }
    jqv::State* current() const { return m_current.get(); }

private:
    Journal& m_journal;
    std::unique_ptr<jqv::State> m_current;
};

TEST(State, ChangeStateWithoutANextStateDoesNothing)
{
    Journal journal;
    JournalContext context(journal);
    context.start(std::make_unique<JournalState>(journal, "idle"));
    journal.entries.clear();
    EXPECT_FALSE(context.current()->hasNextState());
    // With nothing prepared the current state is not even left: no onExit is written and it
    // remains the context's state.
    EXPECT_FALSE(context.current()->changeState());
    EXPECT_TRUE(journal.entries.empty());
}

TEST(State, ChangeStateExitsThenHandsOverToThePreparedState)
{
    Journal journal;
    JournalContext context(journal);
    context.start(std::make_unique<JournalState>(journal, "idle"));
    journal.entries.clear();

    EXPECT_TRUE(context.current()->setState(std::make_unique<JournalState>(journal, "move")));
    EXPECT_TRUE(context.current()->hasNextState());
    EXPECT_TRUE(context.current()->changeState());
    // The new state gets its context before onEnter, so it can already use it there. The old state
    // is destroyed last, once the context has taken over its successor.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"idle.onExit", "move.setContext", "move.onEnter",
                                                         "context.changeState", "idle.destroyed"}));
    EXPECT_EQ(static_cast<JournalState*>(context.current())->context(), &context);
    EXPECT_FALSE(context.current()->hasNextState());
}

TEST(State, PreparingAgainReplacesThePreparedState)
{
    Journal journal;
    JournalState state(journal, "idle");
    state.setState(std::make_unique<JournalState>(journal, "stand"));
    state.setState(std::make_unique<JournalState>(journal, "move"));
    // The state prepared first is destroyed as soon as another takes its place, without having
    // been entered. Creating a state writes nothing, so this is the last entry.
    EXPECT_EQ(journal.entries.back(), "stand.destroyed");
}

} // namespace
