/*
 * Checks the state machine of a single field effect task, without the queue. One table drives
 * changeState, which stores the requested state and runs a hook chosen by the pair of old and new
 * state. A second table drives the execute methods, which refuse to act from states that don't
 * suit them. The last tests cover a task that ends while it begins and an end callback that
 * outlives the test's own pointer.
 */
#include "hud/task/FieldEffectTask.h"

#include "RecordingTask.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using testing::RecordingTask;
using State = FieldEffectTask::TaskState;

struct Transition {
    std::vector<State> before; // the states driven through first
    State next;
    bool changed;
    const char* hook; // the hook the last change runs, or ""
};

// Each row starts from a new task in Init, so an empty "before" list means the change is made from
// Init.
class FieldEffectTaskTransitionTest : public ::testing::TestWithParam<Transition> {};

TEST_P(FieldEffectTaskTransitionTest, StoresTheStateBeforeRunningTheHookOfTheChange)
{
    const Transition& row = GetParam();
    std::vector<std::string> journal;
    auto pTask = RecordingTask::make(journal, 4, "t");
    for (State state : row.before) {
        pTask->changeState(state);
    }
    // The preparing changes run hooks too. Clearing the journal here leaves just the hook of the
    // change under test.
    journal.clear();

    // False means that the task already was in that state. The state check below holds either way,
    // as the requested state is then the current one.
    EXPECT_EQ(row.changed, pTask->changeState(row.next));
    EXPECT_EQ(row.next, pTask->getState());
    // The first character is the terminating zero for a row without a hook, and the journal must
    // then stay empty.
    const std::vector<std::string> expected =
        row.hook[0] ? std::vector<std::string>{std::string(row.hook) + " t"} : std::vector<std::string>{};
    EXPECT_EQ(expected, journal);
}

// The hook depends on both states: Play runs "begin" when coming from Init but "resume" when
// coming from Stop. From End to Play and from Play to Init the state changes without any hook.
INSTANTIATE_TEST_SUITE_P(
    StateTable, FieldEffectTaskTransitionTest,
    ::testing::Values(
        Transition{{}, FieldEffectTask::kTaskState_Init, false, ""},
        Transition{{}, FieldEffectTask::kTaskState_Play, true, "begin"},
        Transition{{FieldEffectTask::kTaskState_Play}, FieldEffectTask::kTaskState_Play, false, ""},
        Transition{{FieldEffectTask::kTaskState_Play}, FieldEffectTask::kTaskState_Stop, true, "stop"},
        Transition{{FieldEffectTask::kTaskState_Play, FieldEffectTask::kTaskState_Stop},
                   FieldEffectTask::kTaskState_Play,
                   true,
                   "resume"},
        Transition{{FieldEffectTask::kTaskState_Play}, FieldEffectTask::kTaskState_End, true, "end"},
        Transition{{FieldEffectTask::kTaskState_Play, FieldEffectTask::kTaskState_End},
                   FieldEffectTask::kTaskState_Play,
                   true,
                   ""},
        Transition{{FieldEffectTask::kTaskState_Play}, FieldEffectTask::kTaskState_Init, true, ""}));

// The pointer to member lets one test body call whichever execute method the row names.
struct Execution {
    std::vector<State> before;
    bool (FieldEffectTask::*execute)();
    bool changed;
    State after;
};

class FieldEffectTaskExecuteTest : public ::testing::TestWithParam<Execution> {};

// The start state is reached through changeState, which takes any state, so a refusal can only
// come from the execute method itself.
TEST_P(FieldEffectTaskExecuteTest, ActsOnlyFromItsOwnStartingStates)
{
    const Execution& row = GetParam();
    std::vector<std::string> journal;
    auto pTask = RecordingTask::make(journal, 4, "t");
    for (State state : row.before) {
        pTask->changeState(state);
    }

    // A refused call returns false and must leave the state as it was, which the "after" column
    // repeats.
    EXPECT_EQ(row.changed, ((*pTask).*row.execute)());
    EXPECT_EQ(row.after, pTask->getState());
}

constexpr State kInit = FieldEffectTask::kTaskState_Init;
constexpr State kPlay = FieldEffectTask::kTaskState_Play;
constexpr State kStop = FieldEffectTask::kTaskState_Stop;
constexpr State kEnd = FieldEffectTask::kTaskState_End;

// executePlay acts from Init and Stop but not from End, so an ended task can't be replayed this
// way. executeEnd needs Play or Stop: a task that never began is not ended and stays in Init.
INSTANTIATE_TEST_SUITE_P(
    ExecuteTable, FieldEffectTaskExecuteTest,
    ::testing::Values(Execution{{}, &FieldEffectTask::executePlay, true, kPlay},
                      Execution{{kPlay, kStop}, &FieldEffectTask::executePlay, true, kPlay},
                      Execution{{kPlay}, &FieldEffectTask::executePlay, false, kPlay},
                      Execution{{kPlay, kEnd}, &FieldEffectTask::executePlay, false, kEnd},
                      Execution{{}, &FieldEffectTask::executeStop, false, kInit},
                      Execution{{kPlay}, &FieldEffectTask::executeStop, true, kStop},
                      Execution{{kPlay, kStop}, &FieldEffectTask::executeStop, false, kStop},
                      Execution{{kPlay}, &FieldEffectTask::executeResume, false, kPlay},
                      Execution{{kPlay, kStop}, &FieldEffectTask::executeResume, true, kPlay},
                      Execution{{}, &FieldEffectTask::executeEnd, false, kInit},
                      Execution{{kPlay}, &FieldEffectTask::executeEnd, true, kEnd},
                      Execution{{kPlay, kStop}, &FieldEffectTask::executeEnd, true, kEnd},
                      Execution{{kPlay, kEnd}, &FieldEffectTask::executeEnd, false, kEnd}));

// The end is asked for while begin still runs. The journal has "begin t" first, and executePlay
// still returns true although the task is in End by then.
TEST(FieldEffectTaskTest, ATaskEndingInsideBeginRunsEndAfterBegin)
{
    std::vector<std::string> journal;
    auto pTask = RecordingTask::make(journal, 4, "t", RecordingTask::kEndsInBegin);

    EXPECT_TRUE(pTask->executePlay());

    EXPECT_EQ((std::vector<std::string>{"begin t", "end t"}), journal);
    EXPECT_EQ(kEnd, pTask->getState());
}

// After the reset the callback holds the last reference to the task. Without it the task would be
// gone before onEnd runs, and "end t" could not be written.
TEST(FieldEffectTaskTest, TheEndCallbackKeepsTheTaskAliveUntilItRuns)
{
    std::vector<std::string> journal;
    auto pTask = RecordingTask::make(journal, 4, "t");
    pTask->executePlay();
    std::function<void()> onEnd = pTask->endCallbackForTest();
    pTask.reset();

    onEnd();

    EXPECT_EQ((std::vector<std::string>{"begin t", "end t"}), journal);
}

} // namespace
} // namespace jqv
