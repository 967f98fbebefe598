/*
 * Plays notify messages through the real field effect queue and checks that a message and its task
 * stay in step. Adding a message queues a task; the task shows the message and plays until the
 * window is closed. When the kind is disabled or the queue is stopped, the task ends but the
 * message is kept and shown by a later task.
 */
#include "hud/task/NotifyWindowTask.h"

#include "../NotifyFixture.h"
#include "QueueFixture.h"

#include "hud/NotifyPool.h"

#include <gtest/gtest.h>

namespace {

using jqv::FieldEffectController;
using jqv::FieldEffectTask;
using jqv::NotifyPool;

// The notify queue playing its messages through the real field presentation queue.
class NotifyWindowTaskTest : public NotifyFixture {
protected:
    NotifyWindowTaskTest()
    {
        start();
        NotifyPool::initialize();
        // Links the pool to the queue, so that each added message brings a task with it.
        NotifyPool::setTaskQueue(&jqv::NotifyWindowTask::queue);
    }

    ~NotifyWindowTaskTest() override
    {
        // The queue is emptied first, so a task still playing ends while the pool it works with
        // exists.
        QueueGuard::reset();
        NotifyPool::terminate();
        // Turns enabled kinds off again, because the next test may rely on them being disabled.
        NotifyPool::disableAllMessage();
        NotifyPool::setTaskQueue(nullptr);
    }

    // The text of the message on screen, or "" without one.
    static std::string shown()
    {
        const auto& viewing = NotifyPool::getInstance().getViewing();
        return viewing.empty() ? std::string() : viewing.front().pMessage->text;
    }

    // Starts at most one task, then leaves half a second for the window's animation.
    void frame()
    {
        FieldEffectController::update(0.0F);
        harness().runFor(0.5);
    }

    // Closes the message on screen as a touch would.
    void touchShown()
    {
        // A message must be on screen, as front() on an empty list is undefined.
        const NotifyWindow::Handle pHandle = NotifyPool::getInstance().getViewing().front().pHandle;
        tapOn(partOf<jqv::gui::Component>(pHandle, "BtnTouch"));
        harness().runFor(0.5);
    }

    QueueGuard m_queue;
};

// Three frames use up the three tasks without showing anything. Since "first" still appears after
// enabling, the messages outlive their first tasks and get new ones.
TEST_F(NotifyWindowTaskTest, MessagesOfADisabledKindEndTheirTasksAtOnceAndShowOnceEnabled)
{
    for (const char* text : {"first", "second", "third"}) {
        NotifyPool::addMessage(text, 1);
    }
    EXPECT_EQ(3U, FieldEffectController::getWaitingTaskCount());
    for (int task = 0; task < 3; ++task) {
        frame();
        EXPECT_EQ(FieldEffectTask::kTaskState_End, FieldEffectController::getExecutiveTask()->getState());
    }
    EXPECT_EQ("", shown());

    NotifyPool::enableMessage(NotifyPool::s_NotifyMessageFlg);
    frame();
    EXPECT_EQ("first", shown());
    EXPECT_TRUE(FieldEffectController::isExistPlayingTask());

    touchShown();
    EXPECT_FALSE(FieldEffectController::isExistPlayingTask());
    frame();
    EXPECT_EQ("second", shown());
    touchShown();
    frame();
    EXPECT_EQ("third", shown());
}

TEST_F(NotifyWindowTaskTest, StoppingTheQueueTakesTheMessageBackAndShowsItFirstWhenTheQueueRunsAgain)
{
    NotifyPool::enableMessage(NotifyPool::s_NotifyMessageFlg);
    NotifyPool::addMessage("first", 1);
    NotifyPool::addMessage("second", 1);
    frame();
    ASSERT_EQ("first", shown());
    // A copy of the shared pointer, so the state can still be read after the queue has let the
    // task go.
    const auto pTask = FieldEffectController::getExecutiveTask();

    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
    harness().runFor(0.5);

    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ("", shown());
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
    // A frame on the stopped queue shows that the message taken back doesn't reappear too early.
    frame();
    EXPECT_EQ("", shown());

    FieldEffectController::setStateFlg(FieldEffectController::kState_Running);
    frame();
    // "first" and not "second": the message taken back keeps its place at the head.
    EXPECT_EQ("first", shown());
}

TEST_F(NotifyWindowTaskTest, PlaysAtPriorityFour)
{
    auto pTask = jqv::cc_make_shared(jqv::NotifyWindowTask::create());
    EXPECT_EQ(4, pTask->getPriority());
}

} // namespace
