/*
 * Drives the static field effect queue with recording tasks and checks its order, its stop and run
 * flag and its clearing. A task is only queued by addTask; update starts it once the flag is
 * Running and no earlier task is still playing. Each task writes its hooks to a journal, which the
 * tests compare as a whole, so an extra or misplaced hook fails as well as an absent one. The
 * queue's state outlives a single test and is therefore reset before and after each.
 */
#include "hud/task/FieldEffectController.h"

#include "RecordingTask.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using testing::RecordingTask;

class FieldEffectControllerTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    // clear() leaves the flag as it was, so the flag needs its own call. Clearing comes first so
    // that a task still playing gets its end hook and not a stop hook beforehand.
    static void reset()
    {
        FieldEffectController::clear();
        FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
    }

    // The task writes to m_journal for as long as it lives, also when TearDown ends it. The
    // journal is a fixture member and so still exists then.
    std::shared_ptr<RecordingTask> add(int priority, const std::string& label,
                                       RecordingTask::EndsIn endsIn = RecordingTask::kEndsNever)
    {
        auto pTask = RecordingTask::make(m_journal, priority, label, endsIn);
        FieldEffectController::addTask(pTask);
        return pTask;
    }

    static void run() { FieldEffectController::setStateFlg(FieldEffectController::kState_Running); }

    // Plays every task in turn, ending each as it starts; the labels in the order they began.
    std::vector<std::string> playAll()
    {
        std::vector<std::string> order;
        // The bound keeps a stuck queue from looping forever. One task starts per update, so 32
        // frames are ample for the longest case of eight tasks.
        for (int frame = 0; frame < 32; ++frame) {
            FieldEffectController::update(1.0F / 60.0F);
            const auto& pTask = FieldEffectController::getExecutiveTask();
            // The executive task may be empty or already ended, as in the frames after the last
            // one. Only a playing task counts, so no label is recorded twice.
            if (pTask && pTask->getState() == FieldEffectTask::kTaskState_Play) {
                // The cast holds because this fixture queues nothing but RecordingTask objects.
                order.push_back(static_cast<RecordingTask&>(*pTask).getLabel());
                pTask->changeStateEnd();
            }
        }
        return order;
    }

    std::vector<std::string> m_journal;
};

// The number after the # counts from 1 in the order of adding, which tells tasks of equal priority
// apart.
struct OrderCase {
    std::vector<int> priorities;
    std::vector<std::string> expected; // "<priority>#<n-th added>"
};

class FieldEffectControllerOrderTest : public FieldEffectControllerTest,
                                       public ::testing::WithParamInterface<OrderCase> {};

// Everything is added while the queue is stopped, so the first update already chooses among all
// the tasks.
TEST_P(FieldEffectControllerOrderTest, PlaysHigherPrioritiesFirstAndEqualOnesInTheOrderAdded)
{
    int added = 0;
    for (int priority : GetParam().priorities) {
        add(priority, std::to_string(priority) + "#" + std::to_string(++added));
    }
    run();

    EXPECT_EQ(GetParam().expected, playAll());
}

// In the first case 4, 6, 4, 15 become 4#1, 6#2, 4#3, 4th 15#4. The 15 plays first, then the 6,
// and the two 4s keep their order, #1 before #3.
INSTANTIATE_TEST_SUITE_P(
    QueueOrder, FieldEffectControllerOrderTest,
    ::testing::Values(OrderCase{{4, 6, 4, 15}, {"15#4", "6#2", "4#1", "4#3"}},
                      OrderCase{{0, 0, 0}, {"0#1", "0#2", "0#3"}},
                      OrderCase{{3, 12, 13, 6, 4, 5, 15, 14},
                                {"15#7", "14#8", "13#3", "12#2", "6#4", "5#6", "4#5", "3#1"}},
                      OrderCase{{2, 10, 9, 8, 7, 11}, {"11#6", "10#2", "9#3", "8#4", "7#5", "2#1"}}));

TEST_F(FieldEffectControllerTest, RefusesAnEmptyTask)
{
    EXPECT_FALSE(FieldEffectController::addTask(nullptr));
    EXPECT_EQ(0U, FieldEffectController::getWaitingTaskCount());
}

TEST_F(FieldEffectControllerTest, AddingNeverStartsATask)
{
    run();
    add(15, "a");

    EXPECT_TRUE(m_journal.empty());
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"begin a"}), m_journal);
}

// Priority decides between waiting tasks and doesn't interrupt a playing one. The 15 begins in the
// update after the 3 has ended.
TEST_F(FieldEffectControllerTest, AHigherPriorityAddedDuringPlayWaits)
{
    run();
    auto pLow = add(3, "low");
    FieldEffectController::update(0.0F);
    add(15, "high");

    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"begin low"}), m_journal);

    pLow->changeStateEnd();
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"begin low", "end low", "begin high"}), m_journal);
}

// Even a task that ends inside its own begin uses up the update, so "b" waits for the next one.
TEST_F(FieldEffectControllerTest, StartsAtMostOneTaskPerFrame)
{
    run();
    add(5, "a", RecordingTask::kEndsInBegin);
    add(4, "b", RecordingTask::kEndsInBegin);

    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"begin a", "end a"}), m_journal);
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"begin a", "end a", "begin b", "end b"}), m_journal);
}

// Setting the flag to Running starts nothing by itself; the next update does. By then both tasks
// wait, so "b" with 6 goes ahead of the earlier "a" with 4.
TEST_F(FieldEffectControllerTest, NothingPlaysBeforeTheFieldFirstRunsTheQueue)
{
    EXPECT_EQ(FieldEffectController::kState_Stopped, FieldEffectController::getStateFlg());
    add(4, "a");
    add(6, "b");
    FieldEffectController::update(0.0F);
    EXPECT_TRUE(m_journal.empty());

    run();
    EXPECT_TRUE(m_journal.empty());
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"begin b"}), m_journal);
}

// Hooks follow changes of the flag. The second Stopped is no change and leaves no second "stop a"
// in the journal.
TEST_F(FieldEffectControllerTest, StoppingTwiceStopsOnceAndRunningAgainResumes)
{
    run();
    add(4, "a");
    FieldEffectController::update(0.0F);

    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
    run();

    EXPECT_EQ((std::vector<std::string>{"begin a", "stop a", "resume a"}), m_journal);
}

// A task may end itself in its stop hook. Running again must not bring it back, so no resume
// follows the end.
TEST_F(FieldEffectControllerTest, ATaskEndedInsideStopIsNotResumed)
{
    run();
    add(4, "a", RecordingTask::kEndsInStop);
    FieldEffectController::update(0.0F);

    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
    run();

    EXPECT_EQ((std::vector<std::string>{"begin a", "stop a", "end a"}), m_journal);
}

// A stopped task still counts as playing and keeps its place, so even priority 15 can't start
// before it.
TEST_F(FieldEffectControllerTest, AStoppedTaskStillBlocksTheQueue)
{
    run();
    add(4, "a");
    FieldEffectController::update(0.0F);
    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
    add(15, "b");

    EXPECT_TRUE(FieldEffectController::isExistPlayingTask());
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"begin a", "stop a"}), m_journal);
}

// The warp handler is called directly here. It has the effect of setting the flag to Stopped,
// including the stop hook of the playing task.
TEST_F(FieldEffectControllerTest, AWarpStopsTheQueue)
{
    run();
    add(4, "a");
    FieldEffectController::update(0.0F);

    FieldEffectController::getInstance()->onWarpBegan();

    EXPECT_EQ(FieldEffectController::kState_Stopped, FieldEffectController::getStateFlg());
    EXPECT_EQ((std::vector<std::string>{"begin a", "stop a"}), m_journal);
}

// The waiting task is dropped without any hook and stays in Init, since it never began. The flag
// remains Running, so tasks added afterwards can play without setting it again.
TEST_F(FieldEffectControllerTest, ClearEndsOnlyThePlayingTaskAndKeepsTheFlag)
{
    run();
    auto pPlaying = add(6, "playing");
    FieldEffectController::update(0.0F);
    auto pWaiting = add(4, "waiting");

    FieldEffectController::clear();

    EXPECT_EQ((std::vector<std::string>{"begin playing", "end playing"}), m_journal);
    EXPECT_EQ(FieldEffectTask::kTaskState_Init, pWaiting->getState());
    EXPECT_EQ(0U, FieldEffectController::getWaitingTaskCount());
    EXPECT_FALSE(FieldEffectController::getExecutiveTask());
    EXPECT_EQ(FieldEffectController::kState_Running, FieldEffectController::getStateFlg());
}

TEST_F(FieldEffectControllerTest, ClearKeepsTheStoppedFlag)
{
    add(4, "a");

    FieldEffectController::clear();

    EXPECT_EQ(FieldEffectController::kState_Stopped, FieldEffectController::getStateFlg());
}

} // namespace
} // namespace jqv
