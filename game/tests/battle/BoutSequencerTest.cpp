// The bout sequencer's clock and queue: when events run, in which order, and what stops it.
#include "BattleFixture.h"

#include "base/time/SteadyTime.h"
#include "battle/BoutEvent.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::BoutSequencer;

// Records each execution as "<name>@<clock>" and finishes after the given number of runs.
class ProbeEvent : public jqv::BoutEvent {
public:
    // Passes 0 as the parent, so no probe depends on another event. The list of runs is held by
    // reference and has to outlive the event.
    ProbeEvent(jqv::BoutSystem& bout, std::uint64_t uid, std::uint64_t time, std::string name,
               std::vector<std::string>& runs, int runsToFinish = 1)
        : BoutEvent(bout, uid, 0, time), m_name(std::move(name)), m_runs(runs), m_runsToFinish(runsToFinish)
    {
    }

    // Counts down and reports finished when the count reaches 0. With three runs the answers are
    // false, false and true, and the event stays queued in between.
    bool execute(std::uint64_t time, float) override
    {
        m_runs.push_back(m_name + "@" + std::to_string(time));
        return --m_runsToFinish <= 0;
    }
    void onActivate() override
    {
        m_runs.push_back(m_name + " activated #" + std::to_string(getActivationSerial()));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_runs;
    int m_runsToFinish;
};

class BoutSequencerTest : public battletest::BattleFixture {
protected:
    BoutSequencerTest() : m_pBout(jqv::BoutSystem::create(1, 0, 0, 0)) {}
    // Some tests have terminated the sequencer already, so terminate() must bear a second call.
    ~BoutSequencerTest() override
    {
        if (m_pSequencer) {
            m_pSequencer->terminate();
        }
    }

    // Creates the sequencer but leaves it inactive, so a test can look at the standing clock
    // first. The previous sequencer is replaced without being terminated here, so a test starting
    // several ends each one itself.
    BoutSequencer& start(std::uint64_t playTime = 0, std::uint64_t delay = 0, std::uint64_t lateBy = 0)
    {
        // The receipt time is taken before the clock moves on. The sequencer is thus created
        // lateBy milliseconds after its message arrived.
        const std::uint64_t receipt = jqv::steadyMilliseconds();
        advanceMilliseconds(lateBy);
        m_pSequencer = BoutSequencer::create(*m_pBout, playTime, 0, delay, receipt, 1);
        return *m_pSequencer;
    }

    // Sends a complete sequence. Its events enter the queue at the end call, and their activation
    // lines are then already in the list of runs, which is why tests clear it before stepping.
    void queue(std::uint64_t sequence, const std::vector<std::pair<std::string, std::uint64_t>>& events,
               int runsToFinish = 1)
    {
        m_pSequencer->receiveBattleBoutEventSequenceBegin(sequence);
        add(sequence, events, runsToFinish);
        m_pSequencer->receiveBattleBoutEventSequenceEnd(sequence);
    }

    // The sequence must have been begun and not yet ended, since its collected block is
    // dereferenced at once. Uids count up from 1 across the whole test.
    void add(std::uint64_t sequence, const std::vector<std::pair<std::string, std::uint64_t>>& events,
             int runsToFinish = 1)
    {
        for (const auto& [name, time] : events) {
            m_pSequencer->getUnfinishedEvent(sequence)->addEvent(
                new ProbeEvent(*m_pBout, ++m_nextUid, time, name, runs, runsToFinish));
        }
    }

    // Runs the sequencer's step once the clocks moved on.
    void stepAfter(std::uint64_t milliseconds)
    {
        // Time comes from the advanced clocks alone. The update gets a delta of 0, so a sequencer
        // that added up deltas would stand still.
        advanceMilliseconds(milliseconds);
        m_pSequencer->update(0.0f);
    }

    engine::RefPtr<jqv::BoutSystem> m_pBout;
    engine::RefPtr<BoutSequencer> m_pSequencer;
    std::vector<std::string> runs;
    std::uint64_t m_nextUid = 0;
};

TEST_F(BoutSequencerTest, AnUndueEventHoldsBackDueOnesBehindIt)
{
    start().activate();
    // At 400 event b is due but waits behind a. At 500 both run in the same step, in queue order
    // and not by time, and c runs at 800 but not at 799.
    queue(7, {{"a", 500}, {"b", 300}, {"c", 800}});
    runs.clear();
    stepAfter(400);
    EXPECT_TRUE(runs.empty());
    stepAfter(100);
    EXPECT_EQ(runs, (std::vector<std::string>{"a@500", "b@500"}));
    stepAfter(299);
    EXPECT_EQ(runs.size(), 2u);
    stepAfter(1);
    EXPECT_EQ(runs.back(), "c@800");
    EXPECT_EQ(m_pSequencer->getQueuedEventCount(), 0u);
}

TEST_F(BoutSequencerTest, SequencesEnterTheQueueInTheOrderTheyEnd)
{
    start();
    m_pSequencer->receiveBattleBoutEventSequenceBegin(1);
    m_pSequencer->receiveBattleBoutEventSequenceBegin(2);
    add(1, {{"a1", 0}, {"a2", 0}});
    add(2, {{"b1", 0}});
    // Ending 2 before 1 gives b1 the first activation number, although sequence 1 was begun and
    // filled earlier. Activation happens here at the end of a sequence, even though the sequencer
    // itself is not active yet.
    m_pSequencer->receiveBattleBoutEventSequenceEnd(2);
    m_pSequencer->receiveBattleBoutEventSequenceEnd(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"b1 activated #0", "a1 activated #1", "a2 activated #2"}));
    runs.clear();
    m_pSequencer->activate();
    stepAfter(0);
    EXPECT_EQ(runs, (std::vector<std::string>{"b1@0", "a1@0", "a2@0"}));
}

TEST_F(BoutSequencerTest, OnActivateRunsAfterTheWholeBlockIsQueued)
{
    start();
    m_pSequencer->receiveBattleBoutEventSequenceBegin(1);
    // The activation numbers 0 and 1 follow the order in which the events were added.
    add(1, {{"a", 0}, {"b", 0}});
    m_pSequencer->receiveBattleBoutEventSequenceEnd(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"a activated #0", "b activated #1"}));
}

TEST_F(BoutSequencerTest, DuplicateBeginAndUnknownEndChangeNothing)
{
    start();
    m_pSequencer->receiveBattleBoutEventSequenceBegin(1);
    add(1, {{"kept", 0}});
    // A second begin must not replace the open block, or the event collected so far would be lost.
    // The end of 99, which was never begun, must leave sequence 1 open.
    m_pSequencer->receiveBattleBoutEventSequenceBegin(1);
    m_pSequencer->receiveBattleBoutEventSequenceEnd(99);
    ASSERT_TRUE(m_pSequencer->isEventUnfinished(1));
    EXPECT_EQ(m_pSequencer->getUnfinishedEvent(1)->size(), 1u);
    m_pSequencer->receiveBattleBoutEventSequenceEnd(1);
    EXPECT_FALSE(m_pSequencer->isEventUnfinished(1));
    EXPECT_EQ(m_pSequencer->getQueuedEventCount(), 1u);
}

TEST_F(BoutSequencerTest, AnUnfinishedEventStaysWithoutHoldingOthersBack)
{
    start().activate();
    // Needs three runs and gets two, at 10 and 20, so it is still queued under uid 1. The event
    // behind it runs at 10 and is gone, and looking up uid 2 gives null.
    queue(1, {{"slow", 0}}, 3);
    queue(2, {{"quick", 0}});
    runs.clear();
    stepAfter(10);
    stepAfter(10);
    EXPECT_EQ(runs, (std::vector<std::string>{"slow@10", "quick@10", "slow@20"}));
    EXPECT_EQ(m_pSequencer->getEvent(1)->getEventUID(), 1u);
    EXPECT_EQ(m_pSequencer->getEvent(2), nullptr);
}

TEST_F(BoutSequencerTest, ClockStandsStillUntilActivatedThenCatchesUp)
{
    start(1000);
    stepAfter(250);
    EXPECT_EQ(m_pSequencer->getClock(), 1000u);
    m_pSequencer->activate();
    // The 250 ms spent waiting are made up on activation: 1000 + 250 + 50 = 1300.
    stepAfter(50);
    EXPECT_EQ(m_pSequencer->getClock(), 1300u);
}

TEST_F(BoutSequencerTest, StartClockAddsDelayAndTheTimeSinceReceipt)
{
    struct Case {
        std::uint64_t playTime;
        std::uint64_t delay;
        std::uint64_t lateBy;
        std::uint64_t clock;
    };
    // The clock starts at the sum of the three values, for example 2000 + 40 + 60 = 2100. A delay
    // and a late start count alike, as the two cases giving 800 show.
    for (const Case& c :
         {Case{0, 0, 0, 0}, Case{500, 300, 0, 800}, Case{500, 0, 300, 800}, Case{2000, 40, 60, 2100}}) {
        start(c.playTime, c.delay, c.lateBy);
        EXPECT_EQ(m_pSequencer->getClock(), c.clock) << c.playTime << " " << c.delay << " " << c.lateBy;
        // Ends this sequencer before the next round replaces it.
        m_pSequencer->terminate();
    }
}

TEST_F(BoutSequencerTest, WallClockSetBackAnHourChangesNothing)
{
    start().activate();
    queue(1, {{"due", 1000}});
    runs.clear();
    stepAfter(500);
    // An hour back on the wall clock falls between the two halves of the wait. The event still
    // runs at 500 + 500 = 1000, as the sequencer counts steady time.
    m_harness.clock().setWallClock(m_harness.clock().wallMilliseconds() - 3600 * 1000);
    stepAfter(500);
    EXPECT_EQ(m_pSequencer->getClock(), 1000u);
    EXPECT_EQ(runs, (std::vector<std::string>{"due@1000"}));
}

TEST_F(BoutSequencerTest, RunsOnTheSchedulerUntilTerminated)
{
    start();
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // The sequencer is on the scheduler from its creation, before it is activated.
    EXPECT_TRUE(scheduler.isUpdateScheduled(m_pSequencer.get()));
    m_pSequencer->activate();
    queue(1, {{"a", 0}});
    runs.clear();
    // Steps the engine instead of calling update(), so the run below proves that the scheduler
    // drives the sequencer.
    m_harness.step();
    EXPECT_EQ(runs.size(), 1u);
    m_pSequencer->terminate();
    EXPECT_FALSE(scheduler.isUpdateScheduled(m_pSequencer.get()));
    EXPECT_FALSE(m_pSequencer->isRunning());
}

TEST_F(BoutSequencerTest, TerminateDropsQueuedAndCollectedEvents)
{
    start();
    // Sequence 1 has ended and waits in the queue, while 2 is still open. Terminating must clear
    // both stores, as their events refer to the bout and to this test's list.
    queue(1, {{"queued", 0}});
    m_pSequencer->receiveBattleBoutEventSequenceBegin(2);
    add(2, {{"collected", 0}});
    m_pSequencer->terminate();
    EXPECT_EQ(m_pSequencer->getQueuedEventCount(), 0u);
    EXPECT_FALSE(m_pSequencer->isEventUnfinished(2));
}

} // namespace
