/*
 * Feeds window-open and window-close messages through a NetworkSession and checks which calls the
 * window receiver makes on the feature-window port. The recording port turns each call into a
 * short string, so a test compares lists of text. The receiver is a singleton shared by the tests,
 * so the fixture initializes it before each test and terminates it afterwards. The last test
 * installs no recording port and reads the log instead.
 */
#include "hud/window/WindowOpenReceiver.h"

#include "../../system/LogCapture.h"

#include "game/testing/port/ScopedPort.h"
#include "hud/DefaultBackHUD.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/port/ServerWindowsPort.h"
#include "network/NetworkSession.h"
#include "network/field/WindowOpen.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::WindowOpenReceiver;

// Records what the receiver asks of the feature windows.
class RecordedServerWindows : public jqv::ServerWindowsPort {
public:
    // Answers from the flag alone. Recording an open or a close does not change it, so a test that
    // wants an open dialogue must set it itself.
    bool isNpcDialogueOpen() const override { return dialogueOpen; }
    void recvOpenDialogue(jqv::WindowOpen* pMessage) override { calls.push_back("recvOpenDialogue"); }
    void recvCloseDialogue() override { calls.push_back("recvCloseDialogue"); }
    void createNpcDialogue(jqv::WindowOpen* pMessage) override { calls.push_back("createNpcDialogue"); }
    void createQuestRoomSelect(int selectType, const engine::Rect& rect, int fieldID) override
    {
        // The last word tells whether the rectangle equals a default one: select type 0, field
        // 4102 and a default rectangle give "createQuestRoomSelect 0 4102 empty".
        calls.push_back("createQuestRoomSelect " + std::to_string(selectType) + " " +
                        std::to_string(fieldID) + (rect == engine::Rect() ? " empty" : " rect"));
    }
    void createCharacterMake(const engine::Rect& rect, const jqv::WindowOpen& message, int windowID) override
    {
        calls.push_back("createCharacterMake " + std::to_string(windowID) +
                        (rect == engine::Rect() ? " empty" : " rect"));
    }
    void createChatGroupSearch(const engine::Rect& rect) override
    {
        calls.push_back(std::string("createChatGroupSearch") + (rect == engine::Rect() ? " empty" : " rect"));
    }

    bool dialogueOpen = false;
    std::vector<std::string> calls;
};

class FieldOwnCharacter : public jqv::OwnCharacterPort {
public:
    // Turns up again in the string expected for window 100, which shows that the field ID came
    // through this port.
    int getFieldID() const override { return 4102; }
};

// The session's window messages reach the receiver through the network manager's events.
class WindowOpenReceiverTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no test runs against a receiver that did not
    // start.
    void SetUp() override { ASSERT_TRUE(WindowOpenReceiver::getInstance()->initialize()); }
    void TearDown() override { WindowOpenReceiver::getInstance()->terminate(); }

    // The receiver has handled the message by the time this returns; the tests read the recorded
    // calls without running the harness.
    void open(int windowID) { m_session.S_GMCL_WINDOW_OPEN(GmClProto::t_ScriptUID(), windowID, {}); }

    engine::testing::Harness m_harness;
    // Owned by m_windowsPort, which takes it over in its initializer. This member must stay
    // declared before that one, and the pointer is usable only while the scoped port holds the
    // object.
    RecordedServerWindows* m_pWindows = new RecordedServerWindows();
    testkit::ScopedPort<jqv::ServerWindowsPort> m_windowsPort{
        std::unique_ptr<jqv::ServerWindowsPort>(m_pWindows)};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownPort{std::make_unique<FieldOwnCharacter>()};
    jqv::NetworkSession m_session{nullptr};
};

TEST_F(WindowOpenReceiverTest, EachWindowIdentifierOpensItsWindowWithTheEmptyRectangle)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "createNpcDialogue"},
        {100, "createQuestRoomSelect 0 4102 empty"},
        {120, "createCharacterMake 120 empty"},
        {121, "createCharacterMake 121 empty"},
        {200, "createChatGroupSearch empty"},
    };
    for (const auto& [windowID, expected] : cases) {
        // Dropped between cases so that each comparison sees the calls of one identifier only.
        m_pWindows->calls.clear();
        open(windowID);
        EXPECT_EQ(std::vector<std::string>{expected}, m_pWindows->calls) << windowID;
    }
    EXPECT_FALSE(jqv::DefaultBackHUD::isInitialize());
}

TEST_F(WindowOpenReceiverTest, OneThirtyWithoutABackHudOpensNothing)
{
    open(130);

    EXPECT_FALSE(jqv::DefaultBackHUD::isInitialize());
    EXPECT_TRUE(m_pWindows->calls.empty());
}

TEST_F(WindowOpenReceiverTest, UnknownIdentifiersDoNothing)
{
    // 2 follows a known identifier and 111 lies between 100 and 120, so a receiver that matched
    // ranges instead of exact values would fail here.
    for (int windowID : {0, 999, 2, 111}) {
        open(windowID);
    }

    EXPECT_TRUE(m_pWindows->calls.empty());
    EXPECT_FALSE(jqv::DefaultBackHUD::isInitialize());
}

TEST_F(WindowOpenReceiverTest, AnOpenNpcDialogueTakesTheMessageAndTheCloseInsteadOfASecondWindow)
{
    // With the flag set, identifier 1 goes to recvOpenDialogue instead of createNpcDialogue, and
    // the close is passed on as well.
    m_pWindows->dialogueOpen = true;

    open(1);
    m_session.S_GMCL_WINDOW_CLOSE(GmClProto::t_ScriptUID());

    EXPECT_EQ((std::vector<std::string>{"recvOpenDialogue", "recvCloseDialogue"}), m_pWindows->calls);
}

TEST_F(WindowOpenReceiverTest, ACloseWithoutAnOpenDialogueAndOtherObjectsAreIgnored)
{
    // The flag is still false here, so the close has no dialogue to go to.
    m_session.S_GMCL_WINDOW_CLOSE(GmClProto::t_ScriptUID());
    // These two calls bypass the session to hand over what it would not send: a null object, and
    // an open message given to the close handler.
    WindowOpenReceiver::getInstance()->receiveWindowOpen(nullptr);
    WindowOpenReceiver::getInstance()->receiveWindowClose(jqv::WindowOpen::create());

    EXPECT_TRUE(m_pWindows->calls.empty());
}

TEST_F(WindowOpenReceiverTest, AfterTerminateNoMessageReachesTheReceiver)
{
    WindowOpenReceiver::getInstance()->terminate();

    // While the receiver is initialized, 200 records createChatGroupSearch, so an empty list shows
    // that it no longer listens.
    open(200);

    EXPECT_TRUE(m_pWindows->calls.empty());
    // TearDown terminates the receiver again, so it is put back into the initialized state first.
    ASSERT_TRUE(WindowOpenReceiver::getInstance()->initialize());
}

TEST(WindowOpenReceiverDefaultsTest, WithoutTheFeatureWindowsEachRequestIsOnlyLogged)
{
    engine::testing::Harness harness;
    jqv::log::LogOptions allSeverities;
    allSeverities.filterLogLevel = "console";
    LogCapture log(allSeverities);
    jqv::NetworkSession session(nullptr);
    ASSERT_TRUE(WindowOpenReceiver::getInstance()->initialize());

    // No ServerWindowsPort is installed in this test, so the calls end in the port's default
    // behaviour, which leaves a "not wired" line in the log.
    session.S_GMCL_WINDOW_OPEN(GmClProto::t_ScriptUID(), WindowOpenReceiver::kCharacterMakeOther, {});
    session.S_GMCL_WINDOW_OPEN(GmClProto::t_ScriptUID(), WindowOpenReceiver::kNpcDialogue, {});
    // This test has no fixture and so no TearDown; the shared receiver has to be terminated by
    // hand before the session and the harness go away.
    WindowOpenReceiver::getInstance()->terminate();

    EXPECT_TRUE(log.contains("ServerWindowsPort::createCharacterMake not wired"));
    EXPECT_TRUE(log.contains("ServerWindowsPort::createNpcDialogue not wired"));
}

} // namespace
