/*
 * Calls the network session's receivers directly and checks what arrives behind the HUD port:
 * tasks in the presentation queue, or the voyage manager's times. A queued task waits until
 * update() makes it the executive one, so tests update once before they inspect it. The queue and
 * the voyage manager hold static state, which has to be cleaned up between tests.
 */
#include "hud/HudPortReceiver.h"

#include "task/QueueFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "hud/VoyageMgr.h"
#include "hud/task/CharacterModifyEffectTask.h"
#include "hud/task/SkitEventSceneTask.h"
#include "network/NetworkSession.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using jqv::FieldEffectController;

// The session's receivers reach the presentation queue through the HUD's answer to their port.
class HudPortReceiverTest : public ::testing::Test {
protected:
    engine::testing::Harness m_harness;
    // Declared before the session, so the port is in place when the session is built and is still
    // there when it is destroyed.
    testkit::ScopedPort<jqv::HudPort> m_hud{std::make_unique<jqv::HudPortReceiver>()};
    QueueGuard m_queue;
    jqv::NetworkSession m_session{nullptr};
};

TEST_F(HudPortReceiverTest, ALevelChangeQueuesItsNoticeTaskAtTwelveOutsideAQuest)
{
    m_session.S_GMCL_CHAR_LEVEL_MODIFY(GmClProto::ObjectUID(), "hunter", 9, 10, {});

    // A step of zero seconds is enough to take the waiting task up, and by the end of it this task
    // has already finished.
    FieldEffectController::update(0.0F);
    const auto* pTask =
        dynamic_cast<const jqv::CharacterModifyEffectTask*>(FieldEffectController::getExecutiveTask().get());
    ASSERT_NE(nullptr, pTask);
    EXPECT_EQ(12, pTask->getPriority());
    EXPECT_EQ("hunter", pTask->getName());
    EXPECT_EQ(9, pTask->getBefore());
    EXPECT_EQ(jqv::FieldEffectTask::kTaskState_End, pTask->getState());
}

TEST_F(HudPortReceiverTest, ASkitMessageQueuesASkitTaskAtSix)
{
    m_session.S_GMCL_EXEC_SKIT_EVENT(GmClProto::t_ScriptUID(), "sc001");

    ASSERT_EQ(1U, FieldEffectController::getWaitingTaskCount());
    FieldEffectController::update(0.0F);
    const auto* pTask =
        dynamic_cast<const jqv::SkitEventSceneTask*>(FieldEffectController::getExecutiveTask().get());
    ASSERT_NE(nullptr, pTask);
    EXPECT_EQ(6, pTask->getPriority());
    EXPECT_EQ("sc001", pTask->getScriptName());
}

// The name climbs out of the resource directory with "..", so it is dropped before a task is made
// and the waiting count stays at 0.
TEST_F(HudPortReceiverTest, ASkitNamedOutsideTheResourcesIsNeverQueued)
{
    m_session.S_GMCL_EXEC_SKIT_EVENT(GmClProto::t_ScriptUID(), "../sc001");

    EXPECT_EQ(0U, FieldEffectController::getWaitingTaskCount());
}

} // namespace

TEST_F(HudPortReceiverTest, AVoyageStayTimeReachesTheVoyageManager)
{
    int heard = 0;
    // The listener captures a local by reference and is keyed by this fixture, so it must be
    // removed before the test ends.
    jqv::VoyageMgr::getEventDispatcher()[jqv::VoyageMgr::kEvent_StayTimeReceived].addEventListener(
        this, [&heard](engine::Ref*) { ++heard; });

    m_session.S_GMCL_VOYAGE_STAY_TIME(0, 1000, 0, 1600, true);

    EXPECT_EQ(1, heard);
    EXPECT_TRUE(jqv::VoyageMgr::isDuringTheStay());
    EXPECT_EQ(1000, jqv::VoyageMgr::getStartTime());
    EXPECT_EQ(1600, jqv::VoyageMgr::getEndTime());
    jqv::VoyageMgr::getEventDispatcher()[jqv::VoyageMgr::kEvent_StayTimeReceived].removeEventListener(this);
    // The times are static and would otherwise carry over into later tests.
    jqv::VoyageMgr::clear();
}
