/*
 * Checks which object answers when a received procedure is meant for a feature: the installed
 * port, or a default that logs a "not wired" line. Procedures are fed to a session through
 * receive(), and the result is read from the recorded limits and the log. A port is installed
 * either for a scope through ScopedPort or on loan through lend and withdraw. The last test asks
 * for a port with no fixture around it.
 */
#include "../NetworkTestLog.h"
#include "../ReceivedProcedures.h"

#include "network/NetworkSession.h"
#include "network/port/ChatPort.h"
#include "network/port/GameSessionPort.h"
#include "network/port/StampPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/login_social_field.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::FeaturePorts;
using received_procedures::receive;

// Records each limit it is given, so a test can tell its calls from those that reached the
// default. The vector is held by reference and must outlive the port.
class RecordingChat : public jqv::ChatPort {
public:
    explicit RecordingChat(std::vector<unsigned>& limits) : m_limits(limits) {}
    void S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(unsigned count) override { m_limits.push_back(count); }

private:
    std::vector<unsigned>& m_limits;
};

class FeaturePortsTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    // Built without a peer; the procedures are handed to it directly by receive().
    jqv::NetworkSession session{nullptr};
    std::vector<unsigned> limits;
};

TEST_F(FeaturePortsTest, ReceiversReachTheInstalledFeatureAndTheDefaultOnceItGoes)
{
    const char* const notWired = "[Network][Debug] ChatPort::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS not wired";
    // Nothing is installed yet, so 3 reaches the default, which logs its line once.
    receive(session, "S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS", 3u);
    EXPECT_EQ(log.count(notWired), 1);
    {
        testkit::ScopedPort<jqv::ChatPort> chat(std::make_unique<RecordingChat>(limits));
        receive(session, "S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS", 4u);
        EXPECT_EQ(limits, std::vector<unsigned>{4});
        // Still 1: the installed port took the 4 and the default was not called as well.
        EXPECT_EQ(log.count(notWired), 1);
    }
    // The scope has ended, so 5 goes to the default again: the recorded limits stay at 4 and the
    // line is logged a second time.
    receive(session, "S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS", 5u);
    EXPECT_EQ(limits, std::vector<unsigned>{4});
    EXPECT_EQ(log.count(notWired), 2);
}

TEST_F(FeaturePortsTest, TellsAnInstalledFeatureFromItsDefault)
{
    EXPECT_FALSE(FeaturePorts::isInstalled<jqv::ChatPort>());
    {
        testkit::ScopedPort<jqv::ChatPort> chat(std::make_unique<RecordingChat>(limits));
        EXPECT_TRUE(FeaturePorts::isInstalled<jqv::ChatPort>());
        // Installation is tracked for each port type, so a chat port does not make the stamp port
        // count as installed.
        EXPECT_FALSE(FeaturePorts::isInstalled<jqv::StampPort>());
    }
    EXPECT_FALSE(FeaturePorts::isInstalled<jqv::ChatPort>());
}

TEST_F(FeaturePortsTest, ALentFeatureAnswersUntilItsOwnerWithdrawsIt)
{
    RecordingChat lent(limits);
    // Lending leaves ownership with the caller. Here the port is a local object, so it has to be
    // withdrawn before it goes out of scope.
    FeaturePorts::lend<jqv::ChatPort>(lent);
    EXPECT_TRUE(FeaturePorts::isInstalled<jqv::ChatPort>());
    receive(session, "S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS", 4u);
    {
        std::vector<unsigned> replacing;
        testkit::ScopedPort<jqv::ChatPort> chat(std::make_unique<RecordingChat>(replacing));
        // The scoped port has replaced the lent one by now. Withdrawing must compare the object,
        // not just the type, or it would remove the successor and the 5 would be lost.
        FeaturePorts::withdraw<jqv::ChatPort>(lent);
        receive(session, "S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS", 5u);
        EXPECT_EQ(replacing, std::vector<unsigned>{5}) << "a late withdrawal leaves its successor";
    }
    FeaturePorts::lend<jqv::ChatPort>(lent);
    FeaturePorts::withdraw<jqv::ChatPort>(lent);
    EXPECT_FALSE(FeaturePorts::isInstalled<jqv::ChatPort>());
    receive(session, "S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS", 6u);
    EXPECT_EQ(limits, std::vector<unsigned>{4});
    // Of the three limits sent only the 6 found no port installed; 4 went to the lent port and 5
    // to its replacement.
    EXPECT_EQ(log.count("ChatPort::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS not wired"), 1);
}

TEST_F(FeaturePortsTest, AnInstalledFeatureLeavesTheOthersOnTheirDefaults)
{
    testkit::ScopedPort<jqv::ChatPort> chat(std::make_unique<RecordingChat>(limits));
    // The stamp procedure has no installed port and falls to its default, while the chat limit
    // after it still reaches the recorder.
    receive(session, "S_GMCL_UPDATE_STAMP_AVAILABILITY", GmClProto::stamps());
    receive(session, "S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS", 6u);
    EXPECT_EQ(limits, std::vector<unsigned>{6});
    EXPECT_EQ(log.count("[Network][Debug] StampPort::receiveUpdateAvailability not wired"), 1);
}

TEST(FeaturePortsDefaultsTest, WithoutStartupNoGameSessionIsStartedAndNothingEnds)
{
    // With nothing installed get still returns a usable object, so callers need no null check. Its
    // calls change nothing: no game counts as started before or after them.
    jqv::GameSessionPort& session = FeaturePorts::get<jqv::GameSessionPort>();
    EXPECT_FALSE(session.isStartedGame());
    session.countRelogin();
    session.endGame();
    EXPECT_FALSE(session.isStartedGame());
}

} // namespace
