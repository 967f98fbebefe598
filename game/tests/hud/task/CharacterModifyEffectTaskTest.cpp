#include "hud/task/CharacterModifyEffectTask.h"

#include "../../quest/QuestTestMessages.h"
#include "QueueFixture.h"

#include "hud/port/CharacterNoticePort.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "system/time/GameTimer.h"
#include "testing/port/ScopedPort.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using jqv::CharacterModifyEffectTask;
using jqv::FieldEffectController;
using jqv::FieldEffectTask;

constexpr int kNow = 1700000000;

class RecordingNotices : public jqv::CharacterNoticePort {
public:
    explicit RecordingNotices(std::vector<std::string>& journal) : m_journal(journal) {}
    void execute() override { m_journal.push_back("notices played"); }

private:
    std::vector<std::string>& m_journal;
};

std::shared_ptr<CharacterModifyEffectTask> levelChange(int priority)
{
    GmClProto::t_arrLevelModifyExtendEffectID effects;
    return jqv::cc_make_shared(
        CharacterModifyEffectTask::create(priority, GmClProto::ObjectUID(), "Hunter", 9, 10, effects));
}

TEST(CharacterModifyEffectTaskTest, PlaysTheParkedNoticesAndEndsInsideBegin)
{
    engine::testing::Harness harness;
    std::vector<std::string> journal;
    QueueGuard queue;
    testkit::ScopedPort<jqv::CharacterNoticePort> notices{std::make_unique<RecordingNotices>(journal)};
    auto pTask = levelChange(CharacterModifyEffectTask::kPriority);
    auto pNext = jqv::testing::RecordingTask::make(journal, 0, "next");
    FieldEffectController::addTask(pTask);
    FieldEffectController::addTask(pNext);

    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"notices played"}), journal);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ("Hunter", pTask->getName());
    EXPECT_EQ(10, pTask->getAfter());

    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"notices played", "begin next"}), journal);
}

class CharacterModifyPriorityTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    CharacterModifyPriorityTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        m_manager.initialize();
    }
    ~CharacterModifyPriorityTest() override
    {
        m_manager.terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        jqv::GameTimer::terminate();
    }

    engine::testing::Harness m_harness;
    jqv::QuestManager& m_manager = jqv::QuestManager::getInstance();
};

// From the intermission on, a level change waits behind the quest's remaining productions.
TEST_P(CharacterModifyPriorityTest, FollowsTheActiveQuestsState)
{
    const auto [state, priority] = GetParam();
    if (state > 0) {
        m_manager.recvQuestInfoBase(questtest::base(900, 1001));
        for (int reached = 1; reached <= state; ++reached) {
            m_manager.recvState(questtest::stateMessage(reached, 900, kNow + 100), reached);
        }
        ASSERT_EQ(state, m_manager.getActiveQuestOne()->getState());
    }

    EXPECT_EQ(priority, CharacterModifyEffectTask::priorityForActiveQuest());
}

INSTANTIATE_TEST_SUITE_P(QuestStates, CharacterModifyPriorityTest,
                         ::testing::Values(std::make_pair(0, 12), std::make_pair(1, 12),
                                           std::make_pair(3, 12), std::make_pair(4, 12), std::make_pair(5, 2),
                                           std::make_pair(6, 2)));

} // namespace
