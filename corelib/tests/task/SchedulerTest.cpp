/*
 * Drives tasks through a scheduler on a manual clock and checks the order of their callbacks,
 * their states, ids, messages and timing. A scheduler test adds recording tasks to the fixture's
 * engine, pumps it for some passes and compares the recorded calls with an expected list. One pass
 * makes at most one life-cycle call on a task, so the pass counts follow from those lists. The
 * timer tests install a time source of their own instead of using the fixture, and the regulator
 * tests ask for readiness after pumping the engine's timer forward.
 */
#include "corelib/task/Scheduler.h"
#include "corelib/foundation/TimeUtil.h"
#include "corelib/task/Regulator.h"
#include "corelib/testing/ManualTimeSource.h"
#include "corelib/tests/support/EngineFixture.h"
#include "corelib/tests/support/RecordingTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tavol::SmartPtr;
using tavol::Task;
using tavol::testing::RecordingTask;
using Calls = std::vector<std::string>;

class SchedulerTest : public ::testing::Test, protected tavol::testing::EngineFixture {
protected:
    SchedulerTest() : EngineFixture(Clock::Manual) {}

    // The returned task is shared with the engine, so a test can still script its results after
    // adding it, provided no pass has reached the callback they are for. A refused add is recorded
    // as a failure here, but the task is returned all the same.
    SmartPtr<RecordingTask> addTask(int id, unsigned int interval)
    {
        SmartPtr<RecordingTask> task(new RecordingTask());
        EXPECT_TRUE(engine().add(id, task, interval));
        return task;
    }

    // Each pass also moves the manual clock on by 1 ms, which matters for tasks with an interval.
    void passes(int count)
    {
        for (int pass = 0; pass < count; ++pass) {
            pump(1);
        }
    }
};

TEST_F(SchedulerTest, TaskRunsItsLifeCycleByReturnCodes)
{
    SmartPtr<RecordingTask> task(new RecordingTask());
    EXPECT_EQ(task->getTaskState(), Task::STATE_ENDING);
    // A result of 0 asks for the same callback again; 1 from start moves on to execute, and 2 from
    // execute moves on to end. Start and execute therefore run twice each, and with preStart and
    // end that makes six calls, which fit into the seven passes.
    task->startResults = {0, 1};
    task->executeResults = {0, 2};
    ASSERT_TRUE(engine().add(500, task, 0));
    EXPECT_EQ(task->getTaskState(), Task::STATE_CREATED);
    passes(7);
    EXPECT_EQ(task->calls, (Calls{"preStart", "start", "start", "execute", "execute", "end"}));
    EXPECT_EQ(task->getTaskState(), Task::STATE_FINISHED);
    EXPECT_FALSE(engine().search(500));
    passes(1);
    // After the extra pass the engine has let go of the finished task, so the one reference left
    // is the test's own.
    EXPECT_EQ(task->getReferenceCount(), 1);
}

TEST_F(SchedulerTest, StartResultTwoSkipsExecution)
{
    SmartPtr<RecordingTask> task = addTask(500, 0);
    // A result of 2 from start leads straight to end, past execute.
    task->startResults = {2};
    passes(4);
    EXPECT_EQ(task->calls, (Calls{"preStart", "start", "end"}));
}

TEST_F(SchedulerTest, EndIsRepeatedUntilItReportsDone)
{
    SmartPtr<RecordingTask> task = addTask(500, 0);
    // The zeros would keep the task executing, so it is the clear after the third pass that sends
    // it to end.
    task->executeResults = {0, 0, 0, 0, 0, 0};
    // Neither 0 nor 7 counts as done, but 2 does: end runs three times although four passes follow
    // the clear.
    task->endResults = {0, 7, 2};
    passes(3);
    engine().clear();
    passes(4);
    EXPECT_EQ(task->calls, (Calls{"preStart", "start", "execute", "end", "end", "end"}));
    // The engine counts two tasks besides those a test adds, and both are still there after the
    // clear.
    EXPECT_EQ(engine().getTaskCount(), 2u);
}

TEST_F(SchedulerTest, AddRefusesTheInvalidIdAndARunningId)
{
    SmartPtr<RecordingTask> first = addTask(500, 0);
    SmartPtr<RecordingTask> second(new RecordingTask());
    EXPECT_FALSE(engine().add(-1, second, 0));
    EXPECT_FALSE(engine().add(500, second, 0));
    // A refused add leaves the task without an id and the first task in its place; a null task
    // raises instead of returning false.
    EXPECT_EQ(second->getId(), Task::INVALID_ID);
    EXPECT_EQ(engine().search(500), first);
    EXPECT_THROW(engine().add(501, SmartPtr<Task>(), 0), tavol::NullPointerException);
}

TEST_F(SchedulerTest, ReaddingTheIdOfAFinishedTaskKeepsTheNewEntry)
{
    SmartPtr<RecordingTask> old = addTask(500, 0);
    old->startResults = {2};
    passes(3);
    ASSERT_EQ(old->getTaskState(), Task::STATE_FINISHED);
    // The id can be taken again as soon as its old task has finished. The passes that follow must
    // not drop the new entry while they clear away the old one.
    SmartPtr<RecordingTask> replacement = addTask(500, 0);
    passes(2);
    EXPECT_EQ(engine().search(500), replacement);
    engine().dispatchMsg(0, SmartPtr<tavol::Message>(new tavol::Message(0, 500, 42)));
    passes(1);
    EXPECT_EQ(replacement->messages.size(), 1u);
    EXPECT_EQ(takeLog().find("can't find receiver!"), std::string::npos);
}

TEST_F(SchedulerTest, GeneratedIdsStartAt101)
{
    tavol::IdGenerator<int>& ids = engine().getIdGenerator();
    EXPECT_EQ(ids.getInvalidValue(), -1);
    EXPECT_EQ(ids.get(), 101);
    EXPECT_EQ(ids.get(), 102);
}

TEST_F(SchedulerTest, IntervalOf16StepsOncePer16MillisecondsHoweverOftenPumped)
{
    SmartPtr<RecordingTask> task = addTask(500, 16);
    // A hundred zeros keep the task from ending before the pumps run out. 80 pumps of 1 ms then
    // give 80 / 16 = 5 steps, the first of them a full interval after the add.
    task->executeResults.assign(100, 0);
    for (int pass = 0; pass < 80; ++pass) {
        pump(1);
    }
    EXPECT_EQ(task->stepTimes, (std::vector<long long>{16, 32, 48, 64, 80}));
}

TEST_F(SchedulerTest, TaskAddedDuringAPassStepsInALaterPass)
{
    struct Adder : RecordingTask {
        SmartPtr<RecordingTask> added;
        // Runs in the second pass, as the first one goes to preStart. The new task has interval 0
        // and still has to wait: it gets its preStart in the third pass.
        int onStart() override
        {
            added = new RecordingTask();
            getScheduler()->add(600, added, 0);
            return RecordingTask::onStart();
        }
    };
    SmartPtr<Adder> adder(new Adder());
    engine().add(500, adder, 0);
    passes(2);
    ASSERT_FALSE(adder->added.isNull());
    EXPECT_TRUE(adder->added->calls.empty());
    passes(1);
    EXPECT_EQ(adder->added->calls, (Calls{"preStart"}));
}

TEST_F(SchedulerTest, ExceptionInAStepIsLoggedAndThePassGoesOn)
{
    SmartPtr<RecordingTask> failing = addTask(500, 0);
    SmartPtr<RecordingTask> after = addTask(501, 0);
    failing->throwOnExecute = true;
    after->executeResults.assign(10, 0);
    passes(4);
    // The exception leaves the task in its execute state, so passes three and four both call it
    // again. Task 501 gets its own execute in the same two passes.
    EXPECT_EQ(failing->calls, (Calls{"preStart", "start", "execute!", "execute!"}));
    EXPECT_EQ(after->calls, (Calls{"preStart", "start", "execute", "execute"}));
    const std::string log = takeLog();
    EXPECT_NE(log.find("] [ERROR] [EXECUTE_TASKS] catch the exception NullPointerException in task[500].\n"),
              std::string::npos)
        << log;
}

TEST_F(SchedulerTest, UpdatePacesItsCallerToThePeriod)
{
    tavol::Scheduler scheduler(4);
    clock().resetSleeps();
    scheduler.update(10);
    EXPECT_EQ(clock().getSleepCount(), 0);
    clock().advance(3);
    // 3 of the 10 ms have already gone by since the last update, so the call sleeps for the other
    // 7.
    scheduler.update(10);
    EXPECT_EQ(clock().getSleepCount(), 1);
    EXPECT_EQ(clock().getLastSleep(), 7);
    // The clock is not advanced by hand before this call, so it sleeps the full period: 7 + 10 =
    // 17 in total.
    scheduler.update(10);
    EXPECT_EQ(clock().getSleptTime(), 17);
    // 25 ms is more than the period, so there is nothing left to sleep and the count stays at 2.
    clock().advance(25);
    scheduler.update(10);
    EXPECT_EQ(clock().getSleepCount(), 2);
    for (int call = 0; call < 5; ++call) {
        // With a period of 0 the caller is not held back at all.
        scheduler.update(0);
    }
    EXPECT_EQ(clock().getSleepCount(), 2);
}

TEST_F(SchedulerTest, RemoveTakesOnlyThatTask)
{
    SmartPtr<RecordingTask> first = addTask(500, 0);
    SmartPtr<RecordingTask> second = addTask(501, 0);
    engine().remove(500);
    EXPECT_FALSE(engine().search(500));
    EXPECT_EQ(engine().search(501), second);
    EXPECT_EQ(engine().getTaskCount(), 3u);
    // Removal needs no further pass: the engine's reference is already gone and the count of 3 is
    // the second task plus the engine's two.
    EXPECT_EQ(first->getReferenceCount(), 1);
}

// A pass hands messages only to the tasks it holds: one that was removed keeps what waits in its inbox
// until its owner asks for it, and gets each message once.
TEST_F(SchedulerTest, ARemovedTaskIsHandedItsWaitingMessagesWhenAskedForThem)
{
    SmartPtr<RecordingTask> task = addTask(500, 0);
    passes(1);
    engine().remove(500);
    engine().appendToInbox(SmartPtr<Task>(task), SmartPtr<tavol::Message>(new tavol::Message(0, 500, 42)));
    passes(2);
    EXPECT_TRUE(task->messages.empty());

    engine().dischargeMessage(SmartPtr<Task>(task));
    engine().dischargeMessage(SmartPtr<Task>(task));
    ASSERT_EQ(task->messages.size(), 1u);
    EXPECT_EQ(task->messages[0]->getType(), 42);
    EXPECT_THROW(engine().dischargeMessage(SmartPtr<Task>()), tavol::NullPointerException);
}

TEST_F(SchedulerTest, TypedSearchNarrowsOrGivesNull)
{
    addTask(500, 0);
    EXPECT_FALSE(engine().search<RecordingTask>(500).isNull());
    // Task 500 is there but is of another type, which gives the same null as an unknown id.
    EXPECT_TRUE(engine().search<tavol::LoggingService>(500).isNull());
    EXPECT_TRUE(engine().search<RecordingTask>(Task::INVALID_ID).isNull());
    EXPECT_TRUE(engine().search<RecordingTask>(9999).isNull());
}

TEST_F(SchedulerTest, WaitUntilAllTaskFinishedEndsEveryTask)
{
    SmartPtr<RecordingTask> task = addTask(500, 16);
    task->executeResults.assign(100, 0);
    // At an interval of 16 ms the 40 passes reach two steps, at 16 and 32 ms, so the task is far
    // from finished when the wait begins.
    passes(40);
    engine().waitUntilAllTaskFinished();
    // Here the engine's own two tasks are ended as well, unlike after clear.
    EXPECT_EQ(engine().getTaskCount(), 0u);
    EXPECT_EQ(task->calls.back(), "end");
}

TEST(TimerTest, EmptyCorrectionWindowAtClockZeroNeverDivides)
{
    tavol::testing::ManualTimeSource clock(0);
    // The time source is global. The inner block destroys the scheduler while the clock is still
    // installed, and the source is reset before the clock itself goes out of scope.
    tavol::foundation::TimeUtil::setTimeSource(&clock);
    {
        tavol::Scheduler scheduler(4);
        scheduler.executeTasks();
        EXPECT_EQ(scheduler.getTimer()->getTime(), 0);
        clock.advance(5);
        scheduler.executeTasks();
        EXPECT_EQ(scheduler.getTimer()->getTime(), 5);
    }
    tavol::foundation::TimeUtil::setTimeSource(nullptr);
}

TEST(TimerTest, FollowsItsParentScaledAndCorrectsWithinItsWindow)
{
    tavol::testing::ManualTimeSource clock(0);
    tavol::foundation::TimeUtil::setTimeSource(&clock);
    {
        SmartPtr<tavol::Timer> parent(new tavol::Timer());
        SmartPtr<tavol::Timer> child(new tavol::Timer());
        child->setParent(parent);
        child->setScale(0.5f);
        clock.advance(100);
        // The parent has to be updated first because the child takes its time from it: 100 ms
        // scaled by 0.5 gives 50.
        parent->update();
        child->update();
        EXPECT_EQ(parent->getTime(), 100);
        EXPECT_EQ(child->getTime(), 50);

        // Set up when the clock already stands at 100, so its reading covers just the 500 ms that
        // come afterwards.
        SmartPtr<tavol::Timer> corrected(new tavol::Timer());
        corrected->setCorrection(1000, 0, 100, 1000);
        clock.advance(500);
        corrected->update();
        // 500 ms of clock, plus 1000 ms per second of window for half a second.
        EXPECT_EQ(corrected->getTime(), 500 + 500);
    }
    tavol::foundation::TimeUtil::setTimeSource(nullptr);
}

} // namespace

namespace {

class RegulatorTest : public ::testing::Test, protected tavol::testing::EngineFixture {
protected:
    RegulatorTest() : EngineFixture(Clock::Manual) {}

    // The regulators under test read this timer, so pumping the engine moves their time as well.
    SmartPtr<tavol::Timer> timer() { return engine().getTimer(); }
};

TEST_F(RegulatorTest, ZeroIntervalIsAlwaysReadyAndANegativeOneNever)
{
    EXPECT_THROW(tavol::Regulator(SmartPtr<tavol::Timer>(), 10, 0), tavol::NullPointerException);
    tavol::Regulator always(timer(), 0, 0);
    tavol::Regulator never(timer(), -1, 0);
    // No time has passed yet, so an interval of 0 is ready at once; the negative one stays unready
    // through five seconds of pumping.
    EXPECT_TRUE(always.isReady(true));
    for (int pass = 0; pass < 5; ++pass) {
        pump(1000);
        EXPECT_FALSE(never.isReady(true));
    }
}

TEST_F(RegulatorTest, ReadyEveryIntervalCountedFromEachReadyAnswer)
{
    tavol::Regulator regulator(timer(), 1000, 0);
    pump(999);
    EXPECT_FALSE(regulator.isReady(true));
    pump(1);
    // Asking with false leaves the interval running, so the next line still gets true. Asking with
    // true starts the next 1000 ms from that answer, which is why 999 ms later the answer is false
    // again.
    EXPECT_TRUE(regulator.isReady(false));
    EXPECT_TRUE(regulator.isReady(true));
    pump(999);
    EXPECT_FALSE(regulator.isReady(true));
    pump(1);
    EXPECT_TRUE(regulator.isReady(true));
}

TEST_F(RegulatorTest, JitterStaysWithinItsBound)
{
    // The jitter varies from one regulator to the next, so the bound is checked over 200 of them:
    // the next ready time lies 100 to 105 ms ahead, both ends included.
    for (int draw = 0; draw < 200; ++draw) {
        tavol::Regulator regulator(timer(), 100, 5);
        const long long offset = regulator.getNextTime() - timer()->getTime();
        ASSERT_GE(offset, 100);
        ASSERT_LE(offset, 105);
    }
}

} // namespace
