/*
 * Feeds restriction notices to the chat system's handlers and checks the per-channel locks that
 * come out of them. The manager that keeps the locks is one shared instance, so the fixture counts
 * its change callbacks while a test runs and puts channel values 0 to 7 back to unlocked
 * afterwards. Lock times are unix seconds compared with the server clock, which starts at a fixed
 * moment and moves as the harness steps.
 */
#include "chat/ChatInputLockManager.h"

#include "../system/LogCapture.h"
#include "base/time/GameTimer.h"
#include "chat/ChatSystem.h"

#include "engine/testing/Harness.h"
#include "protocol/login_social_field/active_restriction_ticket.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatInputLockManager;
using jqv::chat::ChatSystem;

constexpr int kNow = 1700000000;

GmClProto::active_restriction_ticket ticket(unsigned category, std::uint32_t until)
{
    GmClProto::active_restriction_ticket result;
    result.category = category;
    // The tests read the unlock time back as exactly the lower word, so this 1 in the upper word
    // must not leak into it: kNow + 500 comes back as kNow + 500.
    result.until.upper = 1;
    result.until.lower = until;
    return result;
}

class ChatInputLockManagerTest : public ::testing::Test {
protected:
    ChatInputLockManagerTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        m_pManager->registerCallbackOnChanged([this] { ++m_changes; });
    }

    ~ChatInputLockManagerTest() override
    {
        for (int channel = 0; channel < 8; ++channel) {
            m_pManager->unlockNotify(static_cast<Channel>(channel), 0);
        }
        // The manager outlives the fixture and the callback holds its this pointer, so it has to
        // go before the counter does.
        m_pManager->clearCallbackOnChanged();
        jqv::GameTimer::terminate();
    }

    // Sixty steps make one second, so 30 seconds are 1800 steps and take a 90-second countdown to
    // 60.
    void advanceSeconds(int seconds) { m_harness.step(seconds * 60); }

    engine::testing::Harness m_harness;
    std::shared_ptr<ChatInputLockManager> m_pManager = ChatInputLockManager::getInstance();
    int m_changes = 0;
};

TEST_F(ChatInputLockManagerTest, EveryCallGivesTheOneManager)
{
    EXPECT_EQ(m_pManager.get(), ChatInputLockManager::getInstance().get());
}

TEST_F(ChatInputLockManagerTest, EachServerCategoryLocksItsChannel)
{
    struct Case {
        unsigned category;
        Channel channel;
    };
    const Case cases[] = {
        {1, Channel::Direct}, {8, Channel::Area},    {9, Channel::Party},
        {32, Channel::Group}, {200, Channel::World},
    };
    for (const Case& c : cases) {
        ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket(c.category, kNow + 60));
        EXPECT_TRUE(m_pManager->isLockChannel(c.channel)) << c.category;
        ChatSystem::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(ticket(c.category, 0));
        EXPECT_FALSE(m_pManager->isLockChannel(c.channel)) << c.category;
        EXPECT_EQ(0, m_pManager->getUnLockUnixTime(c.channel)) << c.category;
    }
    // Five cases with one lock and one end each give ten callbacks.
    EXPECT_EQ(10, m_changes);
    EXPECT_FALSE(m_pManager->isLockChannel(Channel::Team));
}

TEST_F(ChatInputLockManagerTest, ALockReadsUnlockedOnceTheServerClockPassesItsTimeButStays)
{
    ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket(8, kNow + 90));
    EXPECT_TRUE(m_pManager->isLockChannel(Channel::Area));
    EXPECT_EQ(90, m_pManager->getUnlockCountDownSec(Channel::Area));

    advanceSeconds(30);
    EXPECT_EQ(60, m_pManager->getUnlockCountDownSec(Channel::Area));

    // 30 + 61 is 91 seconds, one past the end of the 90-second lock.
    advanceSeconds(61);
    EXPECT_FALSE(m_pManager->isLockChannel(Channel::Area));
    EXPECT_EQ(0, m_pManager->getUnlockCountDownSec(Channel::Area));
    // Running out is judged when the lock is read: the stored time stays and no callback fires, so
    // the count is still the one from the notice.
    EXPECT_EQ(kNow + 90, m_pManager->getUnLockUnixTime(Channel::Area));
    EXPECT_EQ(1, m_changes);
}

TEST_F(ChatInputLockManagerTest, ASecondLockReplacesTheTimeAndEachNoticeCallsBackOnce)
{
    ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket(32, kNow + 10));
    ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket(32, kNow + 500));
    EXPECT_EQ(kNow + 500, m_pManager->getUnLockUnixTime(Channel::Group));
    EXPECT_EQ(2, m_changes);
}

TEST_F(ChatInputLockManagerTest, AnEndWithoutALockStillCallsBack)
{
    ChatSystem::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(ticket(9, 0));
    EXPECT_EQ(1, m_changes);
}

TEST_F(ChatInputLockManagerTest, ACategoryWithoutAChannelIsLoggedAndChangesNothing)
{
    LogCapture log;
    ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket(126, kNow + 60));
    ChatSystem::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(ticket(7, 0));
    EXPECT_EQ(0, m_changes);
    EXPECT_TRUE(log.contains("undefined chat::Channel."));
    for (int channel = 0; channel < 8; ++channel) {
        EXPECT_FALSE(m_pManager->isLockChannel(static_cast<Channel>(channel)));
    }
}

TEST_F(ChatInputLockManagerTest, ATimeAfter2038ReadsAsNoLock)
{
    // 0x80000001 is 2147483649, which wraps to -2147483647 as a signed 32-bit time and so lies
    // before the current clock.
    ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket(200, 0x80000001U));
    EXPECT_FALSE(m_pManager->isLockChannel(Channel::World));
    EXPECT_LT(m_pManager->getUnLockUnixTime(Channel::World), 0);
}

TEST_F(ChatInputLockManagerTest, TheRegisteredCallbackIsReplacedAndCleared)
{
    int other = 0;
    m_pManager->registerCallbackOnChanged([&other] { ++other; });
    // This lock counts on the second callback; the unlock below comes after the clear and counts
    // on neither.
    m_pManager->lockNotify(Channel::Party, kNow + 5);
    m_pManager->clearCallbackOnChanged();
    m_pManager->unlockNotify(Channel::Party, 0);
    EXPECT_EQ(0, m_changes);
    EXPECT_EQ(1, other);
}

} // namespace
