/*
 * Runs a level change task through the field effect queue and checks that it plays the waiting
 * notices and ends within the update that starts it. The recording port and the follow-up task
 * write to one journal, so their order can be compared.
 */
#include "hud/task/CharacterModifyEffectTask.h"

#include "QueueFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "hud/port/CharacterNoticePort.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using jqv::CharacterModifyEffectTask;
using jqv::FieldEffectController;
using jqv::FieldEffectTask;

class RecordingNotices : public jqv::CharacterNoticePort {
public:
    explicit RecordingNotices(std::vector<std::string>& journal) : m_journal(journal) {}
    void execute() override { m_journal.push_back("notices played"); }

private:
    // Held by reference, so the journal must outlive the port. The test declares it before the
    // port for that reason.
    std::vector<std::string>& m_journal;
};

// Builds a change from level 9 to 10 without extended effects; the 10 is what getAfter returns.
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

    // One update starts one task. The level change has already ended, yet "next" has to wait for
    // the second update.
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"notices played"}), journal);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ("Hunter", pTask->getName());
    EXPECT_EQ(10, pTask->getAfter());

    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"notices played", "begin next"}), journal);
}

} // namespace
