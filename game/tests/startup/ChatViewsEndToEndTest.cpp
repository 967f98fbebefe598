// The chat views against the scripted game server and a local chat API on 127.0.0.1: an area
// message reaches its row, the server's stamps fill the stamp list the back HUD opens, and a direct
// message reaches the direct panel, whose conversation window chooses its partner. The session's
// chat and stamp ports are the start-up's.
#include "../chat/DirectChatFixture.h"

#include "chat/ChatSystem.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat/port/ChatWindowPort.h"
#include "chat/stamp/StampManager.h"
#include "chat/stamp/gui/StampIcon.h"
#include "chat/stamp/gui/StampListWindow.h"
#include "common/json11/Json.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/Scroller.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "network/webapi/BaseUrlSource.h"
#include "network/webapi/WebApi.h"
#include "startup/ChatNetworkReceiver.h"
#include "startup/ChatStampReceiver.h"
#include "startup/HudBackHudFeatures.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatLogView;
using jqv::chat::ChatSystem;
using jqv::chat::Group;
using jqv::gui::WindowManager;
using Procedures = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using testkit::GameProcedureWriter;

const engine::Rect kTargetRect(0.0f, 0.0f, 720.0f, 1104.0f);

// Answers with constants, so the test can identify itself to the servers without a platform login.
class FixedPlatform : public jqv::PlatformPort {
public:
    std::string getAccessToken() const override { return "AT"; }
    std::string getOpenID() const override { return "OID"; }
};

// Reports the game as started although no login scene has run.
class StartedLogin : public jqv::LoginPort {
public:
    bool isStartedGame() const override { return true; }
};

// Sends character requests to one path of the local web server and any other API to the chat path.
// The addresses are taken once, in the constructor, so the server has to exist before this object.
class ApiBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit ApiBaseUrls(const testkit::HttpServer& web)
        : m_chat(web.url("/chat/")), m_character(web.url("/character/"))
    {
    }
    std::string baseUrl(jqv::webapi::ApiType api) const override
    {
        return api == jqv::webapi::ApiType::Character ? m_character : m_chat;
    }

private:
    std::string m_chat;
    std::string m_character;
};

// Stands in for the window that would send a stamp and only notes its number. It keeps a
// reference, so the list must outlive it.
class RecordingChatWindow : public jqv::ChatWindowPort {
public:
    explicit RecordingChatWindow(std::vector<std::uint32_t>& sent) : m_sent(sent) {}
    void sendStamp(std::uint32_t stampId) override { m_sent.push_back(stampId); }

private:
    std::vector<std::uint32_t>& m_sent;
};

// A destination as the server writes it: the category, then three 64-bit parts, upper word first.
GameProcedureWriter& destination(GameProcedureWriter& writer, std::uint32_t category, std::uint64_t channel)
{
    // For channel 101 this writes the category, then 0 and 101; a channel of 0x100000002 would be
    // written as 1 and 2.
    writer.u32(category)
        .u32(static_cast<std::uint32_t>(channel >> 32))
        .u32(static_cast<std::uint32_t>(channel));
    // The two remaining 64-bit parts are unused and written as zeros, two words each, so that the
    // fields behind them keep their position.
    return writer.u32(0).u32(0).u32(0).u32(0);
}

// Builds the bytes of a chat procedure. The client reads the fields by position, so the order of
// the writes is part of the format.
std::string chatNotice(std::uint32_t category, std::uint64_t channel, std::int32_t sender,
                       const std::string& name, const std::string& text)
{
    GameProcedureWriter writer(Procedures::FUNCTION_ID_S_GMCL_CHAT);
    destination(writer, category, channel).i32(0).i32(sender).text(name).text(text);
    return writer.bytes();
}

class ChatViewsEndToEndTest : public ChatViewFixture {
protected:
    ChatViewsEndToEndTest()
        : ChatViewFixture([](resourcetest::StorageContents& package) {
              DirectChatFixture::addLayouts(package, DirectChatLayouts());
          })
    {
        // The tests need real HTTP requests, because the chat API is an actual server on the local
        // machine.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        // The handler runs on the server's thread; what it shares with the test is guarded by the
        // mutex.
        m_web.answerWith("/chat/101",
                         [this](const testkit::HttpRecordedRequest& request) { return answerChat(request); });
        m_web.answerWith("/character/detail/202", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"cuid":"202","name":"Bob","sex":1}])");
        });
        m_web.answerWith("/character/detail/303", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"cuid":"303","name":"Carol","sex":2}])");
        });
        // A constructor cannot use the ASSERT macros, since they return a value expression, so a
        // failure is only recorded here. The network comes up before the chat and the stamps, and
        // the destructor takes them down in the opposite order.
        EXPECT_TRUE(m_pNetwork->initialize());
        ChatSystem::initialize(kOwn);
        jqv::stamp::StampManager::initialize();
    }

    ~ChatViewsEndToEndTest() override
    {
        // Windows and panels go before the chat system, because the panels were created with its
        // logs and boxes.
        WindowManager::terminateAllWindowSync();
        for (const auto& pPanel : m_panels) {
            // The panel's entry in the list keeps it usable between being taken off the stage and
            // being terminated.
            pPanel->removeFromParent();
            pPanel->terminate();
        }
        jqv::stamp::StampManager::terminate();
        ChatSystem::terminate();
        m_pNetwork->terminate();
    }

    static testkit::HttpAnswer reply(const std::string& body)
    {
        testkit::HttpAnswer answer;
        answer.body = body;
        return answer;
    }

    // One answer item per question, in order: last update times and messages of the addresses
    // the test has "posted" to, and the direct conversations.
    testkit::HttpAnswer answerChat(const testkit::HttpRecordedRequest& request)
    {
        std::string error;
        // The first two characters of the body come before the URL-encoded JSON and are skipped.
        // Text that does not parse gives no questions, and the answer is then an empty array.
        const json11::Json questions =
            json11::Json::parse(jqv::webapi::UrlDecode(request.body.substr(2)), error);
        // Held until the answer is complete, so that all questions of one request see the same
        // posts.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string items;
        for (const json11::Json& question : questions.array_items()) {
            const std::string kind = question["x"].string_value();
            const std::string group = question["group"].string_value();
            std::string asked = kind;
            asked.append(" ").append(group);
            // Noted as kind and address, for example "u 8.101", which is the form the tests search
            // for.
            m_questions.push_back(asked);
            std::string body = "[]";
            if (kind == "u") {
                const auto found = m_posted.find(group);
                // The time of the last post as a text in an array, such as ["1700000005"]. An
                // address without a post gives ["0"].
                body = "[\"" + (found == m_posted.end() ? std::string("0") : found->second.first) + "\"]";
            } else if (kind == "s") {
                const auto found = m_posted.find(group);
                // The stored message is already JSON and goes into the array as it is, without
                // quoting.
                body = found == m_posted.end() ? "[]" : "[" + found->second.second + "]";
            } else if (kind == "l" && group == "1") {
                // The list of conversations is fixed and does not depend on the posts: address 1
                // has a single partner, 303, with the time of the direct test's message.
                body = R"([{"id":"303","last_update":"1700000050"}])";
            }
            // The comma goes before each item but the first. The answers are matched to the
            // questions by their order, so a question of an unknown kind still gets an item, with
            // an empty array.
            items += (items.empty() ? "" : ",") + std::string(R"({"status":200,"body":)") + body + "}";
        }
        return reply("[" + items + "]");
    }

    // Files the same message under several addresses. Each address holds one message, so a later
    // post to it replaces the earlier one.
    void post(const std::vector<std::string>& groups, const std::string& time, const std::string& message)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& group : groups) {
            m_posted[group] = {time, message};
        }
    }

    // Returns a copy made under the lock, so the caller can search it while the server's thread
    // goes on adding.
    std::vector<std::string> questions() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_questions;
    }

    // Logs in to the scripted peer and waits twice: for the client's game connection, and then for
    // the first procedure to reach the peer. After that the peer has a live connection on which to
    // send. A failed assertion ends only this helper, not the calling test.
    void login()
    {
        ASSERT_TRUE(m_pNetwork->accountLogin("127.0.0.1", m_peer.port(), "A1", "S1"));
        ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
        ASSERT_TRUE(harness().runUntil([&] { return !m_peer.receivedGameProcedures().empty(); }));
    }

    // Gives the panel a size, puts it on the stage and remembers it, so that the destructor can
    // detach and terminate it. Returning the argument lets a test create and place a panel in one
    // expression.
    template <class Panel> Panel* onStage(Panel* pPanel)
    {
        pPanel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pPanel->setContentSize(engine::Size(612.0f, 700.0f));
        m_pRoot->addChildComponent(pPanel);
        m_panels.push_back(jqv::cc_make_shared<jqv::chat::ChatLogPanel>(pPanel));
        return pPanel;
    }

    // Null both for an empty panel and for a first row of another type, so it can be polled while
    // the rows are still being built.
    static ChatLogView* firstRow(jqv::chat::ChatLogPanel& panel)
    {
        const auto& rows = panel.getScroller()->getRows();
        return rows.empty() ? nullptr : dynamic_cast<ChatLogView*>(rows.front().second.get());
    }

    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<FixedPlatform>()};
    testkit::ScopedPort<jqv::LoginPort> m_loginPort{std::make_unique<StartedLogin>()};
    testkit::ScopedPort<jqv::ChatPort> m_chatPort{std::make_unique<jqv::ChatNetworkReceiver>()};
    testkit::ScopedPort<jqv::StampPort> m_stampPort{std::make_unique<jqv::ChatStampReceiver>()};
    testkit::ScopedPort<jqv::BackHudFeaturesPort> m_features{std::make_unique<jqv::HudBackHudFeatures>()};
    // Declared before the port that writes to it: members are destroyed in reverse order, so the
    // list is still there when the port goes.
    std::vector<std::uint32_t> m_sentStamps;
    testkit::ScopedPort<jqv::ChatWindowPort> m_chatWindow{
        std::make_unique<RecordingChatWindow>(m_sentStamps)};
    // Must come before the base addresses below, which are built from it.
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{std::make_unique<ApiBaseUrls>(m_web)};
    testkit::ScriptedPeer m_peer;
    // Comes after the ports in the declaration order, so they are already installed when the
    // manager is fetched.
    std::shared_ptr<jqv::NetworkManager> m_pNetwork = jqv::NetworkManager::getInstance();
    std::vector<std::shared_ptr<jqv::chat::ChatLogPanel>> m_panels;
    // Guards the posted messages and the questions, read and written on the server's thread.
    mutable std::mutex m_mutex;
    std::map<std::string, std::pair<std::string, std::string>> m_posted;
    std::vector<std::string> m_questions;
};

TEST_F(ChatViewsEndToEndTest, AnAreaMessageFromTheServerBecomesARowOfTheAreaPanel)
{
    login();
    auto* pPanel = onStage(jqv::chat::ChatLogPanel::create(
        Channel::Area, ChatSystem::getChatLog(Channel::Area), ChatSystem::getCharInfoBox()));
    // Posted before the notice is sent, because the notice makes the client ask the web API, which
    // must have the message by then.
    post({"8.101"}, "1700000005",
         R"({"id":"1700000005.1","from":"1.202","to":"8.101","time":"1700000005",)"
         R"("body":{"type":"message","text":"Hello"}})");
    m_peer.sendGameProcedure(chatNotice(8, kOwn, 202, "Bob", "Hello"));
    // Two waits in a row: first the message has to enter the log, then the row made from it has to
    // become visible and fully opaque.
    ASSERT_TRUE(
        harness().runUntil([&] { return ChatSystem::getChatLog(Channel::Area)->getDataCount() == 1; }, 600));
    ASSERT_TRUE(harness().runUntil(
        [&] {
            // Looked up anew on each poll, since the first row may not exist yet.
            ChatLogView* pRow = firstRow(*pPanel);
            return pRow && pRow->isVisible() && pRow->getOpacity() == 255;
        },
        600));
    ChatLogView* pRow = firstRow(*pPanel);
    EXPECT_EQ(pRow->getActiveBalloon(), ChatLogView::kBalloon_Area);
    EXPECT_EQ(pRow->getNameLabel()->getText(), "Bob");
    // 1700000005 is 22:13:25 on 14 November 2023 in UTC, so the expected text has no local offset.
    EXPECT_EQ(pRow->getTimeLabel()->getText(), "11-14\n22:13:25");
    // A row on the stage counts as read, so the log has nothing left to announce.
    EXPECT_FALSE(ChatSystem::getChatLog(Channel::Area)->hasUnreadMessage());
    const std::vector<std::string> asked = questions();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "u 8.101"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "s 8.101"), asked.end());
    bool lookedUp = false;
    for (const std::string& line : m_web.requestLines()) {
        // Compares only the start of the request line, because a query or the protocol version may
        // follow the path.
        lookedUp = lookedUp || line.rfind("GET /character/detail/202", 0) == 0;
    }
    EXPECT_TRUE(lookedUp);
}

TEST_F(ChatViewsEndToEndTest, TheServersStampsFillTheListTheBackHudOpensAndAPickClosesIt)
{
    login();
    GameProcedureWriter writer(Procedures::FUNCTION_ID_S_GMCL_UPDATE_STAMP_AVAILABILITY);
    // The leading 2 is the number of stamps. Each stamp then has its number, a zero word and a
    // flag for whether it may be used: stamp 1 may, stamp 2 may not.
    writer.u32(2).u32(1).u32(0).boolean(true).u32(2).u32(0).boolean(false);
    m_peer.sendGameProcedure(writer.bytes());
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::stamp::StampManager::getInstance()->getInfoList().size() == 2; }));

    ASSERT_TRUE((*m_features).openStampList(kTargetRect));
    harness().step();
    const auto pList = WindowManager::searchWindow<jqv::stamp::StampListWindow>();
    ASSERT_NE(pList, nullptr);
    const auto* pIcons = pList->getScrollArea()->getChildComponents();
    ASSERT_NE(pIcons, nullptr);
    // Both stamps get an icon; the one that may not be used is shown with its button disabled, not
    // left out.
    ASSERT_EQ(pIcons->size(), 2u);
    auto* pFirst = dynamic_cast<jqv::stamp::StampIcon*>(pIcons->at(0).get());
    auto* pSecond = dynamic_cast<jqv::stamp::StampIcon*>(pIcons->at(1).get());
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(pFirst->getIconButton()->isEnabled());
    EXPECT_FALSE(pSecond->getIconButton()->isEnabled());
    // Raises the button's event directly, without a touch. The pick is passed on at once, while
    // the window needs some frames to go away.
    pFirst->getIconButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_sentStamps, (std::vector<std::uint32_t>{1}));
    harness().step(3);
    EXPECT_EQ(WindowManager::searchWindow<jqv::stamp::StampListWindow>(), nullptr);
}

TEST_F(ChatViewsEndToEndTest, ADirectMessageReachesTheDirectPanelWhoseConversationWindowChoosesThePartner)
{
    login();
    auto* pPanel = onStage(jqv::chat::DirectChatLogPanel::create(
        Channel::Direct, ChatSystem::getCharInfoBox(), ChatSystem::getWebApiRequester(), nullptr, nullptr));
    // The message is filed under the conversation with 303 and also under the bare address 1, so a
    // question about either finds it.
    post({"1.303", "1"}, "1700000050",
         R"({"id":"1700000050.2","from":"1.303","to":"1.101","time":"1700000050",)"
         R"("body":{"type":"message","text":"psst"}})");
    m_peer.sendGameProcedure(chatNotice(1, kOwn, 303, "Carol", "psst"));
    // The existence check comes first, so the log is asked for only once it is there.
    ASSERT_TRUE(harness().runUntil(
        [] {
            return ChatSystem::hasGroupChatLog(Group({1, 303})) &&
                   ChatSystem::getGroupChatLog(Group({1, 303}))->getDataCount() == 1;
        },
        600));
    EXPECT_TRUE(pPanel->isBadgeShown());
    ASSERT_TRUE(harness().runUntil([&] { return firstRow(*pPanel) && firstRow(*pPanel)->isVisible(); }, 600));
    EXPECT_EQ(firstRow(*pPanel)->getActiveBalloon(), ChatLogView::kBalloon_Direct);

    pPanel->getLogSelectButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step();
    const auto pWindow = WindowManager::searchWindow<jqv::DirectChatLogSelectWindow>();
    ASSERT_NE(pWindow, nullptr);
    // The records come from the answer to the conversation list question, so they appear some
    // frames after the window does.
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->getRecords().empty(); }, 600));
    ASSERT_EQ(pWindow->getRecords().size(), 1u);
    // That answer holds only the number 303, not the name, so the name is awaited separately.
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getRecords()[0]->getName() == "Carol"; }, 600));
    pWindow->getRecords()[0]->getRecordButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The pick changes both what the panel shows and where its next message goes; both must name
    // the same conversation.
    EXPECT_EQ(pPanel->getLogGroup(), Group({1, 303}));
    EXPECT_EQ(pPanel->getSendTargetGroup(), Group({1, 303}));
    // The window does not vanish with the pick; it is given a moment to close.
    harness().runFor(0.3);
    EXPECT_EQ(WindowManager::searchWindow<jqv::DirectChatLogSelectWindow>(), nullptr);
    const std::vector<std::string> asked = questions();
    // Confirms that the window asked for the conversation list and that the messages were fetched
    // from the partner's own address.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "l 1"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "s 1.303"), asked.end());
}

} // namespace
