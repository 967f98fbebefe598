/*
 * Checks that quest states received by the quest manager come out as tasks on the field
 * presentation queue. Each test sends a quest's base data and then state messages through the
 * manager, while the fixture keeps a QuestStatePresenter installed. With a QuestTaskPort in place,
 * the active quest counts as displayed and a queue update begins a recording task, which writes to
 * the journal. Without one, the quest stays undisplayed and no task waits.
 */
#include "hud/task/QuestStatePresenter.h"

#include "../../quest/QuestTestMessages.h"
#include "QueueFixture.h"

#include "base/time/GameTimer.h"
#include "game/testing/port/ScopedPort.h"
#include "hud/port/QuestTaskPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using jqv::FieldEffectController;

constexpr int kNow = 1700000000;

// Makes one recording task per quest state, at the priority of that state's production.
class RecordingQuestTasks : public jqv::QuestTaskPort {
public:
    explicit RecordingQuestTasks(std::vector<std::string>& journal) : m_journal(journal) {}

    std::shared_ptr<jqv::FieldEffectTask> createTask(jqv::QuestOne& quest) override
    {
        // Indexed directly by the quest state, so tests must stay within states 0 to 10. State 2,
        // for example, gives priority 15 and state 1 gives 0.
        static const int kPriorities[] = {0, 0, 15, 14, 13, 11, 10, 8, 7, 0, 9};
        const int state = quest.getState();
        return jqv::testing::RecordingTask::make(m_journal, kPriorities[state],
                                                 "state " + std::to_string(state));
    }

private:
    std::vector<std::string>& m_journal;
};

class QuestStatePresenterTest : public ::testing::Test {
protected:
    QuestStatePresenterTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        m_manager.initialize();
    }
    ~QuestStatePresenterTest() override
    {
        // This body runs before the members are destroyed, so the manager shuts down while the
        // presenter port and the queue still exist.
        m_manager.terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        jqv::GameTimer::terminate();
    }

    void receive(int state) { m_manager.recvState(questtest::stateMessage(state, 900, kNow + 100), state); }

    engine::testing::Harness m_harness;
    std::vector<std::string> m_journal;
    testkit::ScopedPort<jqv::QuestStatePresenterPort> m_presenter{
        std::make_unique<jqv::QuestStatePresenter>()};
    // Declared after the journal and the presenter, so it is destroyed first and empties the queue
    // while both are still there.
    QueueGuard m_queue;
    jqv::QuestManager& m_manager = jqv::QuestManager::getInstance();
};

TEST_F(QuestStatePresenterTest, EachQuestStateIsPresentedThroughTheQueue)
{
    testkit::ScopedPort<jqv::QuestTaskPort> tasks{std::make_unique<RecordingQuestTasks>(m_journal)};
    m_manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(1);
    receive(2);

    EXPECT_TRUE(m_manager.getActiveQuestOne()->isDisplayed());
    FieldEffectController::update(0.0F);
    // Two states arrived, but one update begins one task, and it is the one for state 2.
    EXPECT_EQ((std::vector<std::string>{"begin state 2"}), m_journal);
}

TEST_F(QuestStatePresenterTest, WithoutTheQuestProductionsAStateStaysUndisplayed)
{
    m_manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(1);
    receive(3);

    EXPECT_FALSE(m_manager.getActiveQuestOne()->isDisplayed());
    EXPECT_EQ(0U, FieldEffectController::getWaitingTaskCount());
}

} // namespace
