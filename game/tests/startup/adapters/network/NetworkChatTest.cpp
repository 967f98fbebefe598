// The start-up puts the chat system behind the session's chat port; restrictions reach the input
// locks through the session's receivers.
#include "../../StartupFixture.h"

#include "base/time/GameTimer.h"
#include "battle/BattleSystem.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "chat/ChatInputLockManager.h"
#include "network/NetworkSession.h"
#include "network/port/FeaturePorts.h"
#include "startup/adapters/network/NetworkChat.h"

#include "base/time/SteadyTime.h"
#include "network/port/BattlePort.h"
#include "network/port/ChatPort.h"
#include "protocol/battle_quest.h"
#include "protocol/common/ObjectUID.h"
#include "protocol/login_social_field/active_restriction_ticket.h"
#include "protocol/login_social_field/destination_t.h"
#include "scene/port/BattleScenePort.h"
#include "system/scene/SceneManager.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatInputLockManager;

// Follows one ticket through the session's two restriction receivers: the notification locks the
// party channel until the ticket's time, and the expiry lifts the lock.
TEST(NetworkChat, RestrictionsFromTheSessionLockAndUnlockChatInput)
{
    StartupFixture startup(engine::testing::Harness::RootScene::Run);
    // The cast proves that the start-up's own adapter sits behind the port, so the session calls
    // below run through it.
    EXPECT_NE(dynamic_cast<jqv::NetworkChat*>(&jqv::FeaturePorts::get<jqv::ChatPort>()), nullptr);
    // The countdown is measured against this clock, so it is set before the ticket arrives:
    // 1700000120 - 1700000000 leaves the 120 seconds expected below.
    jqv::GameTimer::sync(1700000000, 0);

    GmClProto::active_restriction_ticket ticket;
    ticket.category = 9;
    ticket.until.lower = 1700000120;
    jqv::NetworkSession session{nullptr};
    session.S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket);
    const auto pLocks = ChatInputLockManager::getInstance();
    EXPECT_TRUE(pLocks->isLockChannel(Channel::Party));
    EXPECT_EQ(120, pLocks->getUnlockCountDownSec(Channel::Party));

    // The same ticket ends the lock, and the unlock time has to fall back to 0 along with the
    // flag.
    session.S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(ticket);
    EXPECT_FALSE(pLocks->isLockChannel(Channel::Party));
    EXPECT_EQ(0, pLocks->getUnLockUnixTime(Channel::Party));
}

// Sends chat from the same sender three times: with no battle, in a bout the sender has not
// joined, and in a bout where the sender appears. Only the last may queue an event.
TEST(NetworkChat, ChatDuringABattleAlsoReachesTheActiveBout)
{
    StartupFixture startup(engine::testing::Harness::RootScene::Run);
    jqv::SceneManager::initialize(&startup.harness().scene());
    jqv::ChatPort& chat = jqv::FeaturePorts::get<jqv::ChatPort>();
    // Nothing is checked after this call; it only has to return while no battle exists.
    chat.S_GMCL_CHAT(GmClProto::destination_t(), GmClProto::ObjectUID(0, 7), "sender", "no battle");

    jqv::FeaturePorts::get<jqv::BattlePort>().initialize(GmClProto::t_BattleSystemUID(0, 3));
    jqv::BattleSystem::receiveBattleBoutInitialize(3, 9, 0, 0, 0, 0, 0, 0);
    jqv::BoutSystem* pBout = jqv::BattleSystem::getActiveBout();
    ASSERT_NE(pBout, nullptr);
    // The sequencer is set up before the next chat because its queue is read through
    // getBoutSequencer() right after.
    pBout->setupBoutSequencer(0, 0, 0, jqv::steadyMilliseconds(), 1);
    chat.S_GMCL_CHAT(GmClProto::destination_t(), GmClProto::ObjectUID(0, 7), "sender", "not in the bout");
    EXPECT_EQ(pBout->getBoutSequencer()->getQueuedEventCount(), 0u) << "the sender is not a bout character";
    // Character 7 matches the second half of the sender's ObjectUID(0, 7), which ties the next
    // chat to a speaker in the bout.
    ASSERT_NE(pBout->appearCharacter(7, GmClProto::t_CharShape(), 0, "sender", 0,
                                     GmClProto::t_BoutCharStatus(), GmClProto::t_BoutCharAdditionalInfo(),
                                     GmClProto::t_BattlePosition(), 1, 1, 0,
                                     GmClProto::t_BattleAppearStatus()),
              nullptr);
    chat.S_GMCL_CHAT(GmClProto::destination_t(), GmClProto::ObjectUID(0, 7), "sender", "in battle");
    EXPECT_EQ(pBout->getBoutSequencer()->getQueuedEventCount(), 1u) << "queued for the speaker's balloon";
    // The bout is reached through static calls and not owned by this test, so it is ended while
    // the fixture's scene still exists.
    jqv::FeaturePorts::get<jqv::BattleScenePort>().deleteBoutAndTerminate();
}

} // namespace
