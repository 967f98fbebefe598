/*
 * Checks the task that shows a tutorial hint in a notify pop-up and ends when the player touches
 * it. addHint() queues the hint with a recording task behind it, and a queue update opens the
 * pop-up. The touch runs the creator's callback and ends the task, and a further update begins the
 * recording task. Other tests stop the queue, clear it, or take the notify windows away before the
 * hint can open.
 */
#include "hud/task/TutorialMessageTask.h"

#include "../NotifyFixture.h"
#include "QueueFixture.h"

#include "gui/Image9Slice.h"

#include <gtest/gtest.h>

namespace {

using jqv::FieldEffectController;
using jqv::FieldEffectTask;
using jqv::TutorialMessageTask;
using jqv::testing::RecordingTask;

class TutorialMessageTaskTest : public NotifyFixture {
protected:
    TutorialMessageTaskTest() { start(); }

    std::shared_ptr<TutorialMessageTask> addHint(const std::string& text)
    {
        auto pTask = jqv::cc_make_shared(
            TutorialMessageTask::create(text, jqv::MultiID(), [this]() { m_journal.push_back("creator"); }));
        FieldEffectController::addTask(pTask);
        // Its "begin next" entry is the proof that the hint no longer holds the queue.
        FieldEffectController::addTask(RecordingTask::make(m_journal, 0, "next"));
        return pTask;
    }

    std::vector<std::string> m_journal;
    // Declared after the journal, so the queue is emptied while the journal that tasks and
    // callbacks write to still exists.
    QueueGuard m_queue;
};

TEST_F(TutorialMessageTaskTest, ShowsAHintWithoutButtonsAndEndsWhenItIsTouched)
{
    auto pTask = addHint("Tap the map to walk.");
    FieldEffectController::update(0.0F);
    // Gives the pop-up half a second of frames to appear before its parts are looked up and
    // touched.
    harness().runFor(0.5);

    const NotifyWindow::Handle pPopUp = pTask->getPopUp();
    ASSERT_NE(nullptr, pPopUp);
    // The pop-up asks for 450 x 300; no pop-up is lower than 450.
    EXPECT_EQ(engine::Size(450, 450), partOf<jqv::gui::Image9Slice>(pPopUp, "Img9BaseBG")->getScaledSize());
    EXPECT_NE(nullptr, partOf<jqv::gui::Component>(pPopUp, "BtnTouch"));
    // With no close button, the touch area is what the player has to dismiss the hint.
    EXPECT_EQ(nullptr, partOf<jqv::gui::Component>(pPopUp, "BtnClose"));

    tapOn(partOf<jqv::gui::Component>(pPopUp, "BtnTouch"));

    EXPECT_EQ((std::vector<std::string>{"creator"}), m_journal);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"creator", "begin next"}), m_journal);
}

TEST_F(TutorialMessageTaskTest, AStoppedQueueLeavesTheHintOnScreenUntilItIsTouched)
{
    auto pTask = addHint("Tap the map to walk.");
    FieldEffectController::update(0.0F);
    harness().runFor(0.5);

    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);

    // A stopped hint is not ended, unlike a stopped skit: the task rests in the stop state, its
    // pop-up stays and the callback has yet to run.
    EXPECT_EQ(FieldEffectTask::kTaskState_Stop, pTask->getState());
    EXPECT_TRUE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
    FieldEffectController::setStateFlg(FieldEffectController::kState_Running);
    tapOn(partOf<jqv::gui::Component>(pTask->getPopUp(), "BtnTouch"));
    EXPECT_EQ((std::vector<std::string>{"creator"}), m_journal);
}

// A hint that cannot be shown can never be touched, so it would hold back every later presentation.
TEST_F(TutorialMessageTaskTest, AHintThatCannotBeShownEndsAtOnceAndTheQueueGoesOn)
{
    // Done before the update, so that the windows are already gone when the hint tries to open its
    // pop-up.
    NotifyWindow::terminate();
    auto pTask = addHint("Tap the map to walk.");

    FieldEffectController::update(0.0F);

    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ((std::vector<std::string>{"creator"}), m_journal);
    EXPECT_TRUE(log().contains("the hint could not be shown"));
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"creator", "begin next"}), m_journal);
}

TEST_F(TutorialMessageTaskTest, ClearingTheQueueRunsTheCreatorsCallbackOnce)
{
    addHint("Tap the map to walk.");
    FieldEffectController::update(0.0F);

    FieldEffectController::clear();
    // Clearing the queue and then removing the window are two chances to run the callback; the
    // single entry below shows that only one of them does.
    NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);

    EXPECT_EQ((std::vector<std::string>{"creator"}), m_journal);
}

TEST_F(TutorialMessageTaskTest, PlaysAtPriorityThree)
{
    auto pTask = jqv::cc_make_shared(TutorialMessageTask::create("hint", jqv::MultiID(), nullptr));
    EXPECT_EQ(3, pTask->getPriority());
}

} // namespace
