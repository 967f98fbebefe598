/*
 * Drives a Scheduler by hand, one update(kFrame) per frame, and checks which callbacks run, in
 * which order and what remains registered. A pass first calls the updates by priority and then the
 * timers. Many tests change the registrations from inside a callback, because removals must take
 * effect at once while additions wait for the next pass. The last part covers lifetime: targets
 * that lose their owner in their own callback, callbacks whose destruction calls the scheduler
 * again, and timers that must come and go without allocating.
 */
#include "engine/scheduling/Scheduler.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Collects the names of the callbacks in the order they run, so a test can compare a whole pass
// with one list.
struct Recorder {
    std::vector<std::string> calls;
    engine::Scheduler::Callback note(const std::string& name)
    {
        // The callback owns a copy of the name but keeps only a pointer to this Recorder, which
        // must therefore stay in place as long as the scheduler may call it.
        return [this, name](float) { calls.push_back(name); };
    }
};

// Only the addresses matter: they give distinct target identities without any object behind them,
// and the values are never read. An index has to be below 16.
int g_targets[16];
const void* target(int index)
{
    return &g_targets[index];
}

TEST(SchedulerTest, UpdatesRunByAscendingPriorityThenRegistrationOrder)
{
    engine::Scheduler scheduler;
    Recorder recorder;
    // The registrations are deliberately out of order, and node-a and node-b share priority 0, so
    // the result shows both the sorting and the tie rule.
    scheduler.scheduleUpdate(target(0), 20, false, recorder.note("network"));
    scheduler.scheduleUpdate(target(1), 0, false, recorder.note("node-a"));
    scheduler.scheduleUpdate(target(2), INT_MAX, false, recorder.note("sound"));
    scheduler.scheduleUpdate(target(3), INT_MIN, false, recorder.note("clock"));
    scheduler.scheduleUpdate(target(4), 0, false, recorder.note("node-b"));
    scheduler.scheduleUpdate(target(5), INT_MIN + 1, false, recorder.note("release-pool"));
    scheduler.update(kFrame);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"clock", "release-pool", "node-a", "node-b", "network", "sound"}));
}

TEST(SchedulerTest, TimersRunAfterEveryPriorityUpdateOfTheFrame)
{
    engine::Scheduler scheduler;
    Recorder recorder;
    // An interval of 0 makes the timer due in every pass. It is registered first and still has to
    // run after the update with the priority INT_MAX.
    scheduler.schedule(recorder.note("timer"), target(0), 0.0f, false, "every-frame");
    scheduler.scheduleUpdate(target(1), INT_MAX, false, recorder.note("last-update"));
    scheduler.scheduleUpdate(target(2), INT_MIN, false, recorder.note("first-update"));
    scheduler.update(kFrame);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first-update", "last-update", "timer"}));
}

TEST(SchedulerTest, UpdateRemovedDuringThePassIsNotCalledAgain)
{
    engine::Scheduler scheduler;
    Recorder recorder;
    scheduler.scheduleUpdate(target(0), 0, false, [&](float) {
        recorder.calls.push_back("remover");
        // The removed target has priority 5 and its turn in this same pass is still to come, so
        // the pass itself must skip it, not just later ones.
        scheduler.unscheduleUpdate(target(1));
    });
    scheduler.scheduleUpdate(target(1), 5, false, recorder.note("removed"));
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"remover", "remover"}));
    EXPECT_FALSE(scheduler.isUpdateScheduled(target(1)));
}

TEST(SchedulerTest, RemovingAndReregisteringInOwnCallbackLeavesTheTargetRegistered)
{
    engine::Scheduler scheduler;
    int calls = 0;
    std::function<void(float)> fade;
    // The lambda refers to the variable that holds it, so it can register itself again. The
    // scheduler works with its own copy, and that copy is the one being run when it is unscheduled
    // here.
    fade = [&](float) {
        ++calls;
        scheduler.unscheduleUpdate(target(0));
        scheduler.scheduleUpdate(target(0), 0, false, fade);
    };
    scheduler.scheduleUpdate(target(0), 0, false, fade);
    scheduler.update(kFrame);
    EXPECT_TRUE(scheduler.isUpdateScheduled(target(0)));
    scheduler.update(kFrame);
    // One call per pass: the new registration must neither run again in the pass that made it nor
    // be lost when the old one is cleared away.
    EXPECT_EQ(calls, 2);
}

TEST(SchedulerTest, ReregisteringAtAnotherPriorityDuringAPassMovesTheTarget)
{
    engine::Scheduler scheduler;
    Recorder recorder;
    scheduler.scheduleUpdate(target(0), 0, false, [&](float) {
        recorder.calls.push_back("mover");
        scheduler.unscheduleUpdate(target(0));
        scheduler.scheduleUpdate(target(0), 100, false, recorder.note("moved"));
    });
    scheduler.scheduleUpdate(target(1), 50, false, recorder.note("middle"));
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    // In the first pass the target has already run as mover, so its new entry at 100 waits. In the
    // second pass it comes after middle, at 50, instead of before it.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"mover", "middle", "middle", "moved"}));
}

TEST(SchedulerTest, AddedDuringAPassFirstRunsInTheNextFrame)
{
    engine::Scheduler scheduler;
    Recorder recorder;
    scheduler.scheduleUpdate(target(0), 0, false, [&](float) {
        // The check makes the registration happen once, in the first pass. In the second pass the
        // target is already known and nothing is added.
        if (!scheduler.isUpdateScheduled(target(1))) {
            // Priority 10 is still ahead in the running pass, and the one-shot below has no delay,
            // yet both have to wait for the next frame.
            scheduler.scheduleUpdate(target(1), 10, false, recorder.note("late"));
            scheduler.scheduleOnce(recorder.note("late-timer"), target(1), 0.0f, "once");
        }
    });
    scheduler.update(kFrame);
    EXPECT_TRUE(recorder.calls.empty());
    scheduler.update(kFrame);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"late", "late-timer"}));
}

TEST(SchedulerTest, DuplicateRegistrationAndRemovalOfUnknownTargetsAreIgnored)
{
    engine::Scheduler scheduler;
    Recorder recorder;
    // Removing a target that was never registered has to pass without effect.
    scheduler.unscheduleUpdate(target(0));
    scheduler.scheduleUpdate(target(0), 0, false, recorder.note("first"));
    // The first registration stands as a whole: neither the new callback nor the earlier priority
    // replaces it, and the target is called once.
    scheduler.scheduleUpdate(target(0), -5, false, recorder.note("second"));
    scheduler.update(kFrame);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first"}));
}

TEST(SchedulerTest, PausedTargetsSkipUpdatesAndTimersUntilResumed)
{
    engine::Scheduler scheduler;
    Recorder recorder;
    scheduler.scheduleUpdate(target(0), 0, false, recorder.note("update"));
    scheduler.schedule(recorder.note("timer"), target(0), 0.0f, false, "tick");
    // Pausing works by target, so one call holds back both its update and its timer, and one
    // resume releases both.
    scheduler.pauseTarget(target(0));
    EXPECT_TRUE(scheduler.isTargetPaused(target(0)));
    scheduler.update(kFrame);
    EXPECT_TRUE(recorder.calls.empty());
    scheduler.resumeTarget(target(0));
    scheduler.update(kFrame);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"update", "timer"}));
}

TEST(SchedulerTest, IntervalTimerFiresOnceEveryIntervalAndReportsElapsedTime)
{
    engine::Scheduler scheduler;
    std::vector<int> firedAtFrame;
    std::vector<float> elapsed;
    int frame = 0;
    scheduler.schedule(
        [&](float seconds) {
            firedAtFrame.push_back(frame);
            elapsed.push_back(seconds);
        },
        target(0), 0.5f, false, "status");
    // Half a second is 30 frames, so the timer fires at frames 30 and 60. The loop runs one frame
    // further to show that no firing follows directly. The callback reads frame by reference, so
    // it sees the current number.
    for (frame = 1; frame <= 61; ++frame) {
        scheduler.update(kFrame);
    }
    EXPECT_EQ(firedAtFrame, (std::vector<int>{30, 60}));
    ASSERT_EQ(elapsed.size(), 2u);
    EXPECT_NEAR(elapsed[0], 0.5f, 1e-4f);
}

TEST(SchedulerTest, DelayAndRepeatCountBoundTheFirings)
{
    engine::Scheduler scheduler;
    std::vector<int> firedAtFrame;
    int frame = 0;
    // The repeat count of 2 comes on top of the first firing, which makes three. The delay of 0.05
    // seconds ends at frame 3, and the interval of 0 puts the other two at frames 4 and 5, after
    // which the timer is gone.
    scheduler.schedule([&](float) { firedAtFrame.push_back(frame); }, target(0), 0.0f, 2, 0.05f, false,
                       "hold");
    for (frame = 1; frame <= 10; ++frame) {
        scheduler.update(kFrame);
    }
    EXPECT_EQ(firedAtFrame, (std::vector<int>{3, 4, 5}));
    EXPECT_FALSE(scheduler.isScheduled("hold", target(0)));
}

TEST(SchedulerTest, OneShotFiresOnceAfterItsDelay)
{
    engine::Scheduler scheduler;
    int fired = 0;
    scheduler.scheduleOnce([&](float) { ++fired; }, target(0), 0.05f, "once");
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_EQ(fired, 0);
    // The third frame reaches 0.05 seconds and fires. The fourth shows that it does not happen
    // again.
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scheduler.isScheduled("once", target(0)));
}

TEST(SchedulerTest, TimerRemovedByAnEarlierTimerInThePassDoesNotFire)
{
    engine::Scheduler scheduler;
    Recorder recorder;
    // This timer is registered first and so runs first, while the one it removes is already due in
    // the same pass.
    scheduler.schedule([&](float) { scheduler.unscheduleAllForTarget(target(1)); }, target(0), 0.0f, false,
                       "a");
    scheduler.schedule(recorder.note("b"), target(1), 0.0f, false, "b");
    scheduler.update(kFrame);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(scheduler.isScheduled("b", target(1)));
}

TEST(SchedulerTest, TimersOfOneTargetGoWithoutTouchingTheSameKeysOfOthers)
{
    // Out of a pass the timers are erased at once, in a pass at its end: both must leave the others.
    for (const bool inPass : {false, true}) {
        SCOPED_TRACE(inPass ? "in a pass" : "between passes");
        engine::Scheduler scheduler;
        Recorder recorder;
        for (int index = 0; index < 3; ++index) {
            // Each target uses the same two keys, so a removal that compared only the key would
            // also hit the timers of targets 0 and 2.
            for (const char* key : {"fade", "load"}) {
                scheduler.schedule(recorder.note(std::to_string(index) + key), target(index), 0.0f, false,
                                   key);
            }
        }
        if (inPass) {
            // Updates run before timers, so at INT_MIN the removal happens within the pass but
            // before any timer has fired. Both variants therefore expect the same calls.
            scheduler.scheduleUpdate(target(9), INT_MIN, false,
                                     [&scheduler](float) { scheduler.unscheduleAllForTarget(target(1)); });
        } else {
            scheduler.unscheduleAllForTarget(target(1));
        }
        scheduler.update(kFrame);
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"0fade", "0load", "2fade", "2load"}));
        EXPECT_FALSE(scheduler.isScheduled("fade", target(1)));
        EXPECT_TRUE(scheduler.isScheduled("load", target(2)));

        // Otherwise the in-pass variant would remove the new timer of target 1 in the next pass.
        // In the other variant target 9 is unknown and the call does nothing.
        scheduler.unscheduleUpdate(target(9));
        // The key is free again after the removal, and the new timer goes to the end of the order
        // instead of taking its former place between targets 0 and 2.
        scheduler.schedule(recorder.note("1again"), target(1), 0.0f, false, "fade");
        scheduler.unschedule("load", target(0));
        recorder.calls.clear();
        scheduler.update(kFrame);
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"0fade", "2fade", "2load", "1again"}));
    }
}

TEST(SchedulerTest, CallbackThatThrowsLeavesTheSchedulerUsable)
{
    engine::Scheduler scheduler;
    int calls = 0;
    scheduler.scheduleUpdate(target(0), 0, false, [&](float) {
        ++calls;
        // The removal is made during the pass and the exception then cuts that pass short, so the
        // scheduler has to finish its bookkeeping on that way out too.
        scheduler.unscheduleUpdate(target(0));
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(scheduler.update(kFrame), std::runtime_error);
    EXPECT_FALSE(scheduler.isUpdateScheduled(target(0)));
    // Shows that the scheduler is not stuck in the broken pass: it runs again, and the removed
    // callback is not called a second time.
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 1);
}

// A scheduled object whose only owner lets go of it from inside its own callback.
class Dropped : public engine::Ref {
public:
    // The owner is taken by reference because letGo() has to clear the test's own RefPtr, not a
    // copy, which would be a further owner.
    Dropped(engine::Scheduler& scheduler, engine::RefPtr<Dropped>& owner, int& destroyed)
        : m_scheduler(scheduler), m_owner(owner), m_destroyed(destroyed)
    {
    }
    void update(float) { letGo(); }
    void letGo()
    {
        // This gives up the last reference outside the scheduler. The lines after it still use
        // members, so they are valid only if the scheduler holds the target until the callback
        // returns.
        m_owner.reset();
        ++m_calls;
        m_scheduler.unscheduleAllForTarget(this);
    }

protected:
    ~Dropped() override { ++m_destroyed; }

private:
    engine::Scheduler& m_scheduler;
    engine::RefPtr<Dropped>& m_owner;
    int& m_destroyed;
    int m_calls = 0;
};

TEST(SchedulerTest, ARefTargetLivesThroughItsOwnUpdateAndTimer)
{
    engine::Scheduler scheduler;
    int destroyed = 0;
    engine::RefPtr<Dropped> updated;
    // The RefPtr adds its own reference to the one the new object starts with. The release() below
    // gives that first one back, so the RefPtr is left as the only owner.
    updated = engine::RefPtr<Dropped>(new Dropped(scheduler, updated, destroyed));
    updated->release();
    // No callback is passed, so the scheduler calls the target's own update().
    scheduler.scheduleUpdate(updated.get(), 0, false);
    engine::RefPtr<Dropped> timed;
    timed = engine::RefPtr<Dropped>(new Dropped(scheduler, timed, destroyed));
    timed->release();
    Dropped* pTimed = timed.get();
    // The callback captures a plain pointer and owns nothing, so what keeps the object alive
    // during the call is the scheduler's hold on its target.
    scheduler.schedule([pTimed](float) { pTimed->letGo(); }, pTimed, 0.0f, false, "drop");
    scheduler.update(kFrame);
    // Both objects are gone by the end of the pass, so the hold is not kept longer than needed.
    // The second pass finds nothing left to call and the count stays at 2.
    EXPECT_EQ(destroyed, 2);
    scheduler.update(kFrame);
    EXPECT_EQ(destroyed, 2);
}

// A node that leaves the tree in its own update, its parent having been its only owner.
class Leaver : public engine::Node {
public:
    static Leaver* create() { return engine::finishCreate(new Leaver, true); }
    void update(float) override
    {
        removeFromParent();
        // Touches the node after it has left its parent, which works only while something still
        // holds it for the duration of the update.
        setTag(1);
    }
};

TEST(SchedulerTest, ANodeMayRemoveItselfInItsUpdate)
{
    engine::testing::Harness harness;
    Leaver* leaver = Leaver::create();
    harness.scene().addChild(leaver);
    // Past the frame's autorelease, so the parent is its only owner.
    harness.step();
    // Scheduled after the step, so the first update, and with it the removal, falls into the next
    // step and not into the one that drops the autorelease reference.
    leaver->scheduleUpdate();
    harness.step();
    EXPECT_EQ(harness.scene().getChildrenCount(), 0u);
    EXPECT_FALSE(harness.director().getScheduler().isUpdateScheduled(leaver));
}

// Longer than a string's own buffer, so that a key copied anew would allocate.
constexpr const char* kLongKey = "SchedulerTest.aTimerKeyOfSomeLength";

// One round of a timer coming and going on a node, its callback small enough for the function's buffer.
struct TimerRound {
    const char* name;
    // A plain function pointer: the lambdas in the table capture nothing themselves and get the
    // scheduler and the node as arguments, so the same round can be run twice on the same pair.
    void (*run)(engine::Scheduler&, engine::Node*);
    // The tag starts at 0. A round that fires adds 1 each time and ends at 2; a round whose timer
    // must not fire leaves 0, and a stray call would show as another value.
    int tagAfterTwoRounds;
};

const TimerRound kTimerRounds[] = {
    {"removed outside a pass",
     [](engine::Scheduler& scheduler, engine::Node* node) {
         scheduler.scheduleOnce([node](float) { node->setTag(1); }, node, 0.5f, kLongKey);
         scheduler.unschedule(kLongKey, node);
     },
     0},
    {"fired once and gone at the end of its pass",
     [](engine::Scheduler& scheduler, engine::Node* node) {
         // With no delay the timer is due in the update that follows, and as a one-shot it is
         // removed when that pass ends.
         scheduler.scheduleOnce([node](float) { node->setTag(node->getTag() + 1); }, node, 0.0f, kLongKey);
         scheduler.update(kFrame);
     },
     2},
    {"removed in its own callback",
     [](engine::Scheduler& scheduler, engine::Node* node) {
         // The callback removes the timer it belongs to, so its own storage can be given back only
         // after it has returned.
         scheduler.schedule([&scheduler, node](float) { scheduler.unschedule(kLongKey, node); }, node, 0.0f,
                            false, kLongKey);
         scheduler.update(kFrame);
     },
     0},
    {"removed with every other timer",
     [](engine::Scheduler& scheduler, engine::Node* node) {
         // A timer of another target, so that unscheduleAll() has more than the node's timer to
         // clear.
         scheduler.schedule([](float) {}, target(3), 1.0f, false, kLongKey);
         scheduler.scheduleOnce([node](float) { node->setTag(-1); }, node, 0.0f, kLongKey);
         scheduler.unscheduleAll();
     },
     0},
};

TEST(SchedulerTest, TimersComingAndGoingAgainAllocateNothing)
{
    const engine::testing::Harness harness;
    for (const TimerRound& round : kTimerRounds) {
        SCOPED_TRACE(round.name);
        engine::Scheduler scheduler;
        const engine::RefPtr<engine::Node> node(engine::Node::create());
        node->setTag(0);
        // The first round is not counted: it may allocate the storage that the second one is
        // expected to use again.
        round.run(scheduler, node.get());
        std::size_t allocations = 0;
        {
            // Counts while it exists, so the inner block holds only the round, and the checks that
            // may allocate themselves come after it.
            const engine::testing::AllocationCounter counter;
            round.run(scheduler, node.get());
            allocations = counter.getCount();
        }
        EXPECT_EQ(allocations, 0u);
        EXPECT_EQ(node->getTag(), round.tagAfterTwoRounds);
        EXPECT_FALSE(scheduler.isScheduled(kLongKey, node.get()));
        EXPECT_FALSE(scheduler.isTargetPaused(node.get()));
    }
}

// Removes another target's timer when it goes.
class Unscheduler : public engine::Ref {
public:
    Unscheduler(engine::Scheduler& scheduler, const void* target) : m_scheduler(scheduler), m_target(target)
    {
    }

protected:
    // Runs when the last reference goes, which can be in the middle of the scheduler's own removal
    // of a callback. The scheduler must allow this call while it is changing its timers.
    ~Unscheduler() override { m_scheduler.unschedule("next", m_target); }

private:
    engine::Scheduler& m_scheduler;
    const void* m_target;
};

TEST(SchedulerTest, ACallbackWhoseDestructionRemovesTheNextTimerLeavesTheOthersRunning)
{
    // Three ways for the holder's callback to be destroyed: after it fired, through the removal of
    // everything, and through the removal of its target's timers.
    enum class Removal { AtThePassEnd, EveryTimer, EveryTimerOfTheTarget };
    for (const Removal removal :
         {Removal::AtThePassEnd, Removal::EveryTimer, Removal::EveryTimerOfTheTarget}) {
        SCOPED_TRACE(static_cast<int>(removal));
        engine::Scheduler scheduler;
        Recorder recorder;
        auto owner = engine::RefPtr<Unscheduler>::adopt(new Unscheduler(scheduler, target(1)));
        // In the third case the holder shares its target with "next", so the outer call is already
        // removing the very timer that the destructor asks to remove.
        const void* holderTarget = removal == Removal::EveryTimerOfTheTarget ? target(1) : target(0);
        // The reference moves into the callback, so the Unscheduler lives exactly as long as the
        // scheduler keeps that callback.
        scheduler.scheduleOnce([held = std::move(owner)](float) {}, holderTarget, 0.0f, "holder");
        scheduler.schedule(recorder.note("next"), target(1), 0.0f, false, "next");
        scheduler.schedule(recorder.note("after"), target(2), 0.0f, false, "after");
        switch (removal) {
        case Removal::AtThePassEnd:
            scheduler.update(kFrame);
            break;
        case Removal::EveryTimer:
            scheduler.unscheduleAll();
            // unscheduleAll() took this timer too, so it is registered again to give all three
            // cases the same final check.
            scheduler.schedule(recorder.note("after"), target(2), 0.0f, false, "after");
            break;
        case Removal::EveryTimerOfTheTarget:
            scheduler.unscheduleAllForTarget(target(1));
            break;
        }
        EXPECT_FALSE(scheduler.isScheduled("holder", holderTarget));
        EXPECT_FALSE(scheduler.isScheduled("next", target(1)));
        // In the first case a pass has already run and recorded calls. Clearing them leaves only
        // what the final pass adds.
        recorder.calls.clear();
        scheduler.update(kFrame);
        EXPECT_EQ(recorder.calls, std::vector<std::string>{"after"});
    }
}

} // namespace
