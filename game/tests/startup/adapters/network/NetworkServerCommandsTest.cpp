// The game server's commands as the start-up answers them, sent by the scripted game server: the URL
// it names opens in the desktop's browser, and a level change waits behind the active quest's result
// presentations.
#include "startup/adapters/network/NetworkServerCommands.h"

#include "../../../hud/task/QueueFixture.h"
#include "../../../network/NetworkTestLog.h"
#include "../../../quest/QuestTestMessages.h"
#include "../../StartupFixture.h"

#include "hud/HudPortReceiver.h"
#include "hud/task/CharacterModifyEffectTask.h"
#include "network/port/HudPort.h"
#include "network/port/ServerCommandPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/common.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::CharacterModifyEffectTask;
using jqv::FieldEffectController;

// The server time the connection fixture sets the clock to.
constexpr int kServerNow = 1700000000;

template <class... Arguments> std::string serverProcedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

// The server clock starts with the scripted server's connection.
class NetworkServerCommandsTest : public ::testing::Test {
protected:
    NetworkServerCommandsTest()
    {
        m_quests.initialize();
        m_server.login();
    }

    ~NetworkServerCommandsTest() override
    {
        m_quests.terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        standin::JavaCallers::install(nullptr);
    }

    // Sends a procedure to the client and runs frames until `done` holds.
    bool serve(const std::string& bytes, const std::function<bool()>& done)
    {
        m_server.peer().sendGameProcedure(bytes);
        return m_harness.runUntil(done, 100000);
    }

    // The server's quest, walked through its states up to `state`.
    void questInState(int state)
    {
        m_quests.recvQuestInfoBase(questtest::base(900, 1001));
        for (int reached = 1; reached <= state; ++reached) {
            m_quests.recvState(questtest::stateMessage(reached, 900, kServerNow + 100), reached);
        }
        ASSERT_EQ(state, m_quests.getActiveQuestOne()->getState());
    }

    // The presentation the level change queued, once the queue has started it.
    const CharacterModifyEffectTask* queuedLevelChange()
    {
        FieldEffectController::update(0.0F);
        return dynamic_cast<const CharacterModifyEffectTask*>(
            FieldEffectController::getExecutiveTask().get());
    }

    bool sendUrl(const std::string& url, const std::function<bool()>& done)
    {
        return serve(serverProcedure(Ids::FUNCTION_ID_S_GMCL_SEND_URL, tavol::string(url.c_str())), done);
    }

    engine::testing::Harness m_harness;
    NetworkTestLog m_log{m_harness};
    std::shared_ptr<standin::DesktopJavaSide> m_pJava = installJavaSide(m_harness);
    testkit::LoggedInGame m_server{m_harness};
    testkit::ScopedPort<jqv::ServerCommandPort> m_commands{std::make_unique<jqv::NetworkServerCommands>()};
    testkit::ScopedPort<jqv::HudPort> m_hud{std::make_unique<jqv::HudPortReceiver>()};
    QueueGuard m_queue;
    jqv::QuestManager& m_quests = jqv::QuestManager::getInstance();
};

TEST_F(NetworkServerCommandsTest, AWebUrlTheServerSendsOpensInTheBrowser)
{
    ASSERT_TRUE(
        sendUrl("https://news.example/event?id=7", [this] { return !m_pJava->openedPages().empty(); }));

    EXPECT_EQ(m_pJava->openedPages(), std::vector<std::string>{"https://news.example/event?id=7"});
}

class GameServerCommandsRefusedUrlTest : public NetworkServerCommandsTest,
                                         public ::testing::WithParamInterface<const char*> {};

TEST_P(GameServerCommandsRefusedUrlTest, AnyOtherAddressOpensNothingAndIsLogged)
{
    ASSERT_TRUE(
        sendUrl(GetParam(), [this] { return m_log.contains("only http and https URLs are opened"); }));
    m_harness.step(3);

    EXPECT_TRUE(m_pJava->openedPages().empty());
}

INSTANTIATE_TEST_SUITE_P(Addresses, GameServerCommandsRefusedUrlTest,
                         ::testing::Values("javascript:alert(1)", "file:///etc/passwd", "news.example/event",
                                           "https://"));

// The active quest's state, and the priority a level change arriving in it is queued at.
struct QuestStatePriority {
    int state;
    int priority;
};

void PrintTo(const QuestStatePriority& row, std::ostream* pOut)
{
    *pOut << "state " << row.state << ", priority " << row.priority;
}

class GameServerCommandsLevelChangeTest : public NetworkServerCommandsTest,
                                          public ::testing::WithParamInterface<QuestStatePriority> {};

TEST_P(GameServerCommandsLevelChangeTest, WaitsBehindTheQuestsResultFromTheIntermissionOn)
{
    if (GetParam().state > 0) {
        questInState(GetParam().state);
    }

    ASSERT_TRUE(
        serve(serverProcedure(Ids::FUNCTION_ID_S_GMCL_CHAR_LEVEL_MODIFY, GmClProto::ObjectUID(),
                              tavol::string("Hunter"), 9, 10, GmClProto::t_arrLevelModifyExtendEffectID()),
              [] { return FieldEffectController::getWaitingTaskCount() > 0; }));

    const CharacterModifyEffectTask* pTask = queuedLevelChange();
    ASSERT_NE(nullptr, pTask);
    EXPECT_EQ(GetParam().priority, pTask->getPriority());
    EXPECT_TRUE(
        m_log.contains("Hunter: level 9 to 10, shown at priority " + std::to_string(GetParam().priority)));
}

// State 0 is the field with no quest; 4 is the end event, 5 the intermission.
INSTANTIATE_TEST_SUITE_P(QuestStates, GameServerCommandsLevelChangeTest,
                         ::testing::Values(QuestStatePriority{0, 12}, QuestStatePriority{1, 12},
                                           QuestStatePriority{3, 12}, QuestStatePriority{4, 12},
                                           QuestStatePriority{5, 2}, QuestStatePriority{6, 2}));

} // namespace
