/*
 * Calls the server-message handlers of a NetworkSession directly, with no server behind it, and
 * checks what comes out on the other side. A recording command port is installed for each test and
 * writes the calls it gets into a shared record; what a handler logs is read through the test log.
 * Apart from the clock test, each test runs a list of inputs through one handler and then compares
 * the record or counts the log lines.
 */
#include "NetworkTestLog.h"

#include "base/time/GameTimer.h"
#include "network/NetworkSession.h"
#include "network/port/ServerCommandPort.h"
#include "network/port/WarningReceiveInfo.h"

#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/login_social_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kept apart from the port, which is handed over as a unique_ptr, so that a test can still set the
// quest state and read the calls. URLs and scripts share `opened`; a script is told apart by its
// "lua:" prefix.
struct Commands {
    std::vector<std::string> opened;
    std::vector<unsigned> warnings;
    std::vector<std::string> windowActions;
    int questState = 0;
    std::vector<int> levelPriorities;
};

class RecordingCommands : public jqv::ServerCommandPort {
public:
    explicit RecordingCommands(Commands& commands) : m_commands(commands) {}
    void openUrl(const std::string& url) override { m_commands.opened.push_back(url); }
    void openApplicationFromLuaFile(const std::string& script, const std::string&) override
    {
        m_commands.opened.push_back("lua:" + script);
    }
    void addWarning(unsigned, const jqv::WarningReceiveInfo& info) override
    {
        m_commands.warnings.push_back(info.kind);
    }
    void closeWarningWindow(unsigned id) override
    {
        m_commands.windowActions.push_back("close " + std::to_string(id));
    }
    void enableWarningWindow(unsigned id) override
    {
        m_commands.windowActions.push_back("enable " + std::to_string(id));
    }

    int getActiveQuestState() const override { return m_commands.questState; }
    void receiveLevelModify(const GmClProto::ObjectUID&, const std::string&, int, int,
                            const GmClProto::t_arrLevelModifyExtendEffectID&, int priority) override
    {
        m_commands.levelPriorities.push_back(priority);
    }

private:
    Commands& m_commands;
};

class LoginReceiversTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    // Must be declared before commandPort, whose port keeps a reference to it: members are
    // destroyed in reverse order, so the record outlives that member.
    Commands commands;
    testkit::ScopedPort<jqv::ServerCommandPort> commandPort{std::make_unique<RecordingCommands>(commands)};
    jqv::NetworkSession session{nullptr};
};

TEST_F(LoginReceiversTest, OnlyWebUrlsAreOpened)
{
    // The scheme may be in capitals, but a host has to follow it, and a space inside the URL is
    // enough to refuse it.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/news", true},
        {"HTTP://example.com", true},
        {"http://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {"/relative/path", false},
        {"", false},
        {"http://a b", false},
    };
    for (const auto& [url, opened] : cases) {
        // Cleared for each case, so the size checked below is 0 or 1 for this URL alone.
        commands.opened.clear();
        session.S_GMCL_SEND_URL(url);
        EXPECT_EQ(commands.opened.size(), opened ? 1u : 0u) << url;
    }
}

TEST_F(LoginReceiversTest, OnlyResourceScriptsOpenApplications)
{
    // Accepted scripts are plain relative paths. Parent steps, a leading slash, an empty or "."
    // segment, a backslash and a trailing line break are each refused.
    const std::pair<const char*, bool> cases[] = {
        {"intent/open_store.lua", true},
        {"open.lua", true},
        {"../secret.lua", false},
        {"/abs/open.lua", false},
        {"a//b.lua", false},
        {"a\\b.lua", false},
        {"a/./b.lua", false},
        {"", false},
        {"a/b.lua\n", false},
    };
    for (const auto& [script, opened] : cases) {
        commands.opened.clear();
        session.S_GMCL_OPEN_APPLICATION(script, "p");
        EXPECT_EQ(commands.opened.size(), opened ? 1u : 0u) << script;
    }
}

TEST_F(LoginReceiversTest, WarningsOfUnknownKindsAreLoggedAndDropped)
{
    for (int kind : {0, 1, 2, 3}) {
        GmClProto::t_WarningInfo warning;
        warning.kind.value = kind;
        session.S_GMCL_SEND_WARNING(5, warning);
    }
    // Kinds 1 and 2 reach the port; 0 and 3 do not, and each leaves one log line, which makes the
    // two counted below.
    EXPECT_EQ(commands.warnings, (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(log.count("undefined WarningWindowType."), 2);
}

TEST_F(LoginReceiversTest, ConfirmedWarningsCloseAndOthersReenableTheWindow)
{
    for (int result : {0, 1, 2, 3}) {
        GmClProto::e_WarningResult value;
        value.value = result;
        // The window id carries the result, so result 1 shows up as "close 11" and result 3 as
        // "enable 13".
        session.C_GMCL_CONFIRM_WARNING_Response(static_cast<unsigned>(10 + result), value);
    }
    EXPECT_EQ(commands.windowActions,
              (std::vector<std::string>{"enable 10", "close 11", "close 12", "enable 13"}));
}

TEST_F(LoginReceiversTest, ClockSynchronisesEvenWithoutAnOpenSession)
{
    jqv::GameTimer::initialize();
    session.S_GMCL_SYNC_TIMER(1000, 500, 0, 0, 0);
    EXPECT_TRUE(jqv::GameTimer::hasSyncAtLeastOnce());
    // 1000 s and 500 ms make 1000 * 1000 + 500 = 1000500 ms; the tolerance of one second leaves
    // room for time passing since the sync.
    EXPECT_NEAR(static_cast<double>(jqv::GameTimer::getTime()), 1000500.0, 1000.0);
    jqv::GameTimer::terminate();
}

TEST_F(LoginReceiversTest, LevelChangesWaitBehindQuestResultsFromTheIntermissionOn)
{
    for (int state : {0, 1, 4, 5, 9}) {
        commands.questState = state;
        session.S_GMCL_CHAR_LEVEL_MODIFY(GmClProto::ObjectUID(), "hunter", 1, 2, {});
    }
    // The priority switches between states 4 and 5: states 0, 1 and 4 give 12, states 5 and 9 give
    // 2.
    EXPECT_EQ(commands.levelPriorities, (std::vector<int>{12, 12, 12, 2, 2}));
}

TEST_F(LoginReceiversTest, LogoutAnswersLogSuccessForEveryResult)
{
    for (int result : {0, 1, -5}) {
        session.C_GMCL_CHAR_LOGOUT_REQ_Response(result);
    }
    EXPECT_EQ(log.count("Logout Success"), 3);
}

} // namespace
