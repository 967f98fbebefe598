// The start-up puts the chat system behind the session's chat port; restrictions reach the input
// locks through the session's receivers.
#include "StartupFixture.h"

#include "chat/ChatInputLockManager.h"
#include "network/NetworkSession.h"
#include "network/port/FeaturePorts.h"
#include "startup/ChatNetworkReceiver.h"
#include "system/time/GameTimer.h"

#include "protocol/login_social_field/active_restriction_ticket.h"

#include <gtest/gtest.h>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatInputLockManager;

TEST(ChatNetworkReceiver, RestrictionsFromTheSessionLockAndUnlockChatInput)
{
    StartupFixture startup(engine::testing::Harness::RootScene::Run);
    EXPECT_NE(dynamic_cast<jqv::ChatNetworkReceiver*>(&jqv::FeaturePorts::get<jqv::ChatPort>()), nullptr);
    // Sets the game clock to a known second, against which the ticket's end lies 1700000120 -
    // 1700000000 = 120 seconds ahead.
    jqv::GameTimer::sync(1700000000, 0);

    GmClProto::active_restriction_ticket ticket;
    // The restriction's category 9 is the one that closes the party channel.
    ticket.category = 9;
    ticket.until.lower = 1700000120;
    // The session gets no connection; its receiving methods are called directly, as if the
    // server's message had just been decoded.
    jqv::NetworkSession session{nullptr};
    session.S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket);
    const auto pLocks = ChatInputLockManager::getInstance();
    EXPECT_TRUE(pLocks->isLockChannel(Channel::Party));
    EXPECT_EQ(120, pLocks->getUnlockCountDownSec(Channel::Party));

    session.S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(ticket);
    EXPECT_FALSE(pLocks->isLockChannel(Channel::Party));
    // The expiry also resets the stored end time to 0, so no old countdown is left behind.
    EXPECT_EQ(0, pLocks->getUnLockUnixTime(Channel::Party));
}

} // namespace
