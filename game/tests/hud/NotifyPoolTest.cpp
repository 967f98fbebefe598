/*
 * Drives the pool that queues notify messages, with a list of recorded tasks in place of the field
 * presentation queue. Each time the pool asks for a task the fixture only notes it; runTasks later
 * starts the waiting ones, and a started task asks the pool for its next message and stays open
 * until the pool calls its end callback. The tests then compare the texts still queued, the texts
 * on screen and the state of the tasks. Normal messages show only while their kind is enabled,
 * whereas system ones skip the queue.
 */
#include "NotifyFixture.h"

#include "hud/NotifyPool.h"
#include "quest/QuestEventType.h"
#include "quest/QuestManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::NotifyPool;
using jqv::NotifyWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A presentation task of the pool as the field presentation queue runs it: it shows the pool's next
// message when it starts and ends when the pool says so, or at once when there was nothing to show.
struct RecordedTask {
    bool started = false;
    bool ended = false;
};

class NotifyPoolTest : public NotifyFixture {
protected:
    NotifyPoolTest()
    {
        start();
        NotifyPool::initialize();
        // The lambda only records the request, so a queued message doesn't show until the test
        // calls runTasks.
        NotifyPool::setTaskQueue([this] { m_tasks.push_back(std::make_shared<RecordedTask>()); });
    }

    ~NotifyPoolTest() override
    {
        // The enabled mask is cleared so that the next test starts with each kind off, and the
        // queue function is removed because it captures this fixture.
        NotifyPool::terminate();
        NotifyPool::disableAllMessage();
        NotifyPool::setTaskQueue(nullptr);
    }

    static NotifyPool& pool() { return NotifyPool::getInstance(); }

    // Starts every waiting task in turn, as the queue would one per frame.
    void runTasks()
    {
        // The loop goes by index and holds its own pointer to the task, since a call into the pool
        // may append to m_tasks and move its storage.
        for (std::size_t i = 0; i < m_tasks.size(); ++i) {
            const std::shared_ptr<RecordedTask> pTask = m_tasks[i];
            if (pTask->started) {
                continue;
            }
            pTask->started = true;
            // False means that there was nothing to show, so the task is ended here by hand.
            if (!pool().popupWindowContent([pTask] { pTask->ended = true; })) {
                pTask->ended = true;
            }
            // A task that is still open has its pop-up on screen and holds up the ones behind it
            // until a later call.
            if (!pTask->ended) {
                return;
            }
        }
    }

    std::vector<std::string> queuedTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& pMessage : pool().getMessages()) {
            texts.push_back(pMessage->text);
        }
        return texts;
    }

    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : pool().getViewing()) {
            texts.push_back(entry.pMessage->text);
        }
        return texts;
    }

    std::size_t waitingTasks() const
    {
        std::size_t waiting = 0;
        for (const auto& pTask : m_tasks) {
            waiting += pTask->started ? 0 : 1;
        }
        return waiting;
    }

    // Touches the pop-up on screen, which closes it.
    void touchPopUp()
    {
        // Half a second lets the pop-up finish opening before the tap, and the 0.3 seconds after
        // it let the pop-up close and report back.
        harness().runFor(0.5);
        harness().tap(engine::Vec2(360, 640));
        harness().runFor(0.3);
    }

    std::vector<std::shared_ptr<RecordedTask>> m_tasks;
};

TEST_F(NotifyPoolTest, MessagesWaitWhileTheirKindIsOffAndThenShowOneAtATime)
{
    for (const char* text : {"one", "two", "three"}) {
        NotifyPool::addMessage(text, 1);
    }
    ASSERT_EQ(m_tasks.size(), 3u);
    // With the kind off the three tasks find nothing to show and end at once, but the messages
    // stay in the queue.
    runTasks();
    for (const auto& pTask : m_tasks) {
        EXPECT_TRUE(pTask->ended);
    }
    EXPECT_THAT(queuedTexts(), ElementsAre("one", "two", "three"));
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));

    NotifyPool::enableMessage(NotifyPool::kNotifyMessageFlg_Information);
    // The three earlier tasks are spent, so enabling the kind asks for one new task, m_tasks[3],
    // to get the queue going again.
    ASSERT_EQ(waitingTasks(), 1u);
    runTasks();
    EXPECT_THAT(shownTexts(), ElementsAre("one"));
    EXPECT_FALSE(m_tasks.back()->ended);

    for (const char* next : {"two", "three"}) {
        touchPopUp();
        EXPECT_TRUE(m_tasks[3]->ended);
        // Closing a pop-up ends its task and asks for another as long as messages are left.
        ASSERT_EQ(waitingTasks(), 1u) << next;
        runTasks();
        EXPECT_THAT(shownTexts(), ElementsAre(next));
    }
    touchPopUp();
    EXPECT_THAT(queuedTexts(), IsEmpty());
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_EQ(waitingTasks(), 0u);
}

TEST_F(NotifyPoolTest, EachMessageTypeHasItsSound)
{
    const std::vector<std::pair<int, std::string>> cases{
        {0, ""}, {1, ""}, {2, "100_001_00002"}, {3, "100_001_00002"}, {4, "100_000_00002"}, {5, ""}};
    for (const auto& [type, sound] : cases) {
        // An empty text in the table stands for a default MultiID, that is, a type without a
        // sound.
        EXPECT_EQ(NotifyPool::getSoundID(type), sound.empty() ? jqv::MultiID() : jqv::MultiID(sound)) << type;
    }
}

TEST_F(NotifyPoolTest, AMessageOfType3PlaysItsSoundWhenItShows)
{
    NotifyPool::enableMessage(NotifyPool::kNotifyMessageFlg_Information);
    // Drops the effects played so far, so that the later check sees this message's sound alone.
    takePlayedEffects();

    NotifyPool::addMessage("loud", 3);
    runTasks();
    harness().step(2);

    EXPECT_THAT(takePlayedEffects(), ElementsAre(effectPath(jqv::MultiID("100_001_00002"))));
}

TEST_F(NotifyPoolTest, AMessageStoppedOnScreenReturnsToTheFrontAndShowsFirstAgain)
{
    NotifyPool::enableMessage(NotifyPool::kNotifyMessageFlg_Information);
    NotifyPool::addMessage("first", 1);
    NotifyPool::addMessage("second", 1);
    runTasks();
    ASSERT_THAT(shownTexts(), ElementsAre("first"));

    pool().stopWindowContent();
    harness().runFor(0.3);

    EXPECT_TRUE(m_tasks.front()->ended);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_THAT(queuedTexts(), ElementsAre("first", "second"));
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));

    // The next task takes what is at the front of the queue, so the stopped message comes back
    // before "second".
    runTasks();
    EXPECT_THAT(shownTexts(), ElementsAre("first"));
}

TEST_F(NotifyPoolTest, DisablingLeavesTheMessageOnScreenAndHoldsTheNext)
{
    NotifyPool::enableMessage(NotifyPool::kNotifyMessageFlg_Information);
    NotifyPool::addMessage("shown", 1);
    NotifyPool::addMessage("held", 1);
    runTasks();

    NotifyPool::disableAllMessage();
    EXPECT_EQ(pool().getEnabledMask(), 0u);
    EXPECT_THAT(shownTexts(), ElementsAre("shown"));
    EXPECT_TRUE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));

    // The pop-up can still be closed by touch, but the kind is off, so "held" isn't shown after
    // it.
    touchPopUp();
    runTasks();
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_THAT(queuedTexts(), ElementsAre("held"));
}

TEST_F(NotifyPoolTest, TheEndOfAQuestsProgressDisablesEveryKind)
{
    NotifyPool::enableMessage(NotifyPool::kNotifyMessageFlg_Information);

    jqv::QuestManager::event[jqv::kQuestEventProgressEnd].dispatch(nullptr);

    EXPECT_EQ(pool().getEnabledMask(), 0u);
}

TEST_F(NotifyPoolTest, KindsOutsideTheMaskSetNothing)
{
    // The mask has 32 bits, so kinds run from 0 to 31 and these two values are ignored; 31 sets
    // the top bit.
    NotifyPool::enableMessage(32);
    NotifyPool::enableMessage(-1);
    EXPECT_EQ(pool().getEnabledMask(), 0u);

    NotifyPool::enableMessage(31);
    EXPECT_EQ(pool().getEnabledMask(), 1u << 31);
}

TEST_F(NotifyPoolTest, SystemMessagesPopUpAtOnceAndNormalOnesStayQueued)
{
    NotifyPool::addMessage("normal", 1);
    const std::size_t tasks = m_tasks.size();
    // No kind is enabled here, yet the system message pops up without a task, while the normal one
    // waits.
    NotifyPool::addMessage(std::make_shared<NotifyPool::NotifyMessageInfo>(
        "system", 0, jqv::MultiID(), NotifyWindow::kNotifyWindowType_System, NotifyWindow::kButtonType_OK,
        nullptr));

    EXPECT_EQ(m_tasks.size(), tasks);
    EXPECT_TRUE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_System));
    EXPECT_THAT(queuedTexts(), ElementsAre("normal"));
    EXPECT_FALSE(pool().isSystemNotify());
}

TEST_F(NotifyPoolTest, AMessageWhosePopUpFailsStaysQueued)
{
    NotifyPool::enableMessage(NotifyPool::kNotifyMessageFlg_Information);
    // Without its layers NotifyWindow can't show a pop-up, which makes the pool's attempt fail.
    // The task must end all the same, or it would hold up the queue.
    NotifyWindow::terminate();

    NotifyPool::addMessage("unseen", 1);
    runTasks();

    EXPECT_TRUE(m_tasks.back()->ended);
    EXPECT_THAT(queuedTexts(), ElementsAre("unseen"));
}

TEST_F(NotifyPoolTest, ClearingEndsTheMessagesOnScreenAndEmptiesTheQueue)
{
    NotifyPool::enableMessage(NotifyPool::kNotifyMessageFlg_Information);
    NotifyPool::addMessage("shown", 1);
    NotifyPool::addMessage("waiting", 1);
    runTasks();

    pool().clear();

    EXPECT_TRUE(m_tasks.front()->ended);
    EXPECT_THAT(queuedTexts(), IsEmpty());
    EXPECT_THAT(shownTexts(), IsEmpty());
    const std::size_t tasks = m_tasks.size();
    // With no pop-up left on screen the tap closes nothing, so no new task may appear.
    touchPopUp();
    EXPECT_EQ(m_tasks.size(), tasks);
}

TEST_F(NotifyPoolTest, AStoppedMessageWhosePopUpWentWithoutItsCallbackStillEndsItsTask)
{
    NotifyPool::enableMessage(NotifyPool::kNotifyMessageFlg_Information);
    NotifyPool::addMessage("shown", 1);
    runTasks();
    // Takes the pop-up out of its layer directly, so its close callback doesn't run and the pool
    // has to end the task from stopWindowContent.
    NotifyWindow::getAddTargetLayer(0)->removeAllChildComponents();

    pool().stopWindowContent();

    EXPECT_TRUE(m_tasks.front()->ended);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_THAT(queuedTexts(), ElementsAre("shown"));
}

} // namespace
