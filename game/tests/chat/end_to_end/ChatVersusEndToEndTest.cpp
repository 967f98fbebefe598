// The team chat of a versus match against the scripted game server and a local chat API: the
// server's versus information and the scenes' area update put the team log on the field chat
// window's area tab, the team log polls its own address, and the warp out of the match puts the
// area log back.
#include "ChatEndToEndFixture.h"

#include "../../chat_window/ChatWindowPictures.h"

#include "base/time/GameTimer.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "chat/ChatLog.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "chat/chatlog/ChatLogView.h"
#include "chat_window/ChannelTab.h"
#include "chat_window/ChatWindow.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/Scroller.h"
#include "network/port/OwnPort.h"
#include "scene/port/SceneChatWindowPort.h"
#include "startup/adapters/scene/SceneChatWindow.h"
#include "system/localize/LocalizeText.h"
#include "system/warp/WarpData.h"

#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using chate2e::Procedures;
using jqv::chat::Channel;
using jqv::chat::ChannelTab;
using jqv::chat::ChatSystem;
using jqv::chat::ChatWindow;
using jqv::chat::Group;
using testkit::GameProcedureWriter;

constexpr std::uint32_t kTeam = 55;
constexpr const char* kTeamAddress = "8.101.1.55";

class ChatVersusEndToEndTest : public chate2e::ChatEndToEndFixture {
protected:
    ChatVersusEndToEndTest()
        : ChatEndToEndFixture([](resourcetest::StorageContents& package) {
              package.file("json_resource/chat_option.json",
                           R"({"chatOption": {"area_chat": {"request_start_time": 300000}}})");
              addChatWindowPictures(package, [](int width, int height, const engine::Color4B& color) {
                  return png(width, height, color);
              });
          })
    {
        jqv::LocalizeText::initialize({"./json_resource/chat_text.json", "./json_resource/chat_option.json"});
    }

    // A versus match's chat reaches no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(log().lines()), std::vector<std::string>()); }

    ~ChatVersusEndToEndTest() override
    {
        if (const auto pWindow = ChatWindow::getInstance()) {
            pWindow->removeFromParent();
        }
        ChatWindow::terminate();
    }

    // The server's versus information of the own character: points, wins, the team high word first, job.
    static std::string versusInformation(std::uint32_t team)
    {
        GameProcedureWriter writer(Procedures::FUNCTION_ID_S_GMCL_PVP_SELF_INFO);
        writer.i32(1200).i32(3).i32(0).i32(static_cast<std::int32_t>(team)).i32(4);
        return writer.bytes();
    }

    // A notice of Bob's to the own team's address.
    static std::string teamNotice(const std::string& text)
    {
        GameProcedureWriter writer(Procedures::FUNCTION_ID_S_GMCL_CHAT);
        writer.u32(8).u32(0).u32(kOwn).u32(0).u32(1).u32(0).u32(kTeam);
        writer.i32(0).i32(kBob).text("Bob").text(text);
        return writer.bytes();
    }

    // The bodies posted to the own chat address from the request with that index on, as sent.
    std::vector<std::string> rawBodiesFrom(std::size_t first) const
    {
        std::vector<std::string> bodies;
        const std::vector<testkit::HttpRecordedRequest> requests = m_web.requests();
        for (std::size_t i = first; i < requests.size(); ++i) {
            if (requests[i].method == "POST" && requests[i].path() == "/chat/101") {
                bodies.push_back(requests[i].body);
            }
        }
        return bodies;
    }

    std::size_t countAsked(const std::string& question) const
    {
        const std::vector<std::string> all = questions();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), question));
    }

    static ChannelTab& areaTab() { return *ChatWindow::getInstance()->getTabs()[1]; }
    // The area tab's active and normal icons, (20 + type) points wide.
    static std::vector<float> iconWidths()
    {
        std::vector<float> widths;
        for (const auto state : {ChannelTab::kState_Active, ChannelTab::kState_Normal}) {
            const jqv::gui::Image* pIcon = areaTab().getIcon(state);
            widths.push_back(pIcon ? pIcon->getContentSize().width : -1.0f);
        }
        return widths;
    }
    static jqv::chat::ChatLogPanel& areaPanel() { return *ChatWindow::getInstance()->getPanel(1); }

    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::ScopedPort<jqv::SceneChatWindowPort> m_scenes{std::make_unique<jqv::SceneChatWindow>()};
};

TEST_F(ChatVersusEndToEndTest, TheTeamLogTakesTheAreaTabForTheMatchAndPollsItsOwnAddress)
{
    login();
    startChat();
    ChatWindow::initialize();
    ASSERT_NE(ChatWindow::getInstance(), nullptr);
    // On the stage, as the HUD's layout puts it.
    m_pRoot->addChildComponent(ChatWindow::getInstance().get());
    ASSERT_TRUE(harness().runUntil([&] { return questions().size() >= 6; }, 90));
    harness().runFor(2.0);
    EXPECT_EQ(areaTab().getType(), ChannelTab::kType_Area);
    EXPECT_EQ(iconWidths(), std::vector<float>({21.0f, 21.0f}));
    EXPECT_EQ(countAsked("u "), 1U) << "the team log outside a match asks for the empty address";

    // The match: the server's information, then the scene's update as it is shown.
    m_peer.sendGameProcedure(versusInformation(kTeam));
    ASSERT_TRUE(harness().runUntil([] { return jqv::OwnManager::getInstance()->getPvPInfo() != nullptr; }));
    jqv::FeaturePorts::get<jqv::SceneChatWindowPort>().updateAreaChat();
    EXPECT_EQ(ChatWindow::getInstance()->getAreaChannel(), Channel::Team);
    EXPECT_EQ(areaTab().getType(), ChannelTab::kType_Team);
    EXPECT_EQ(iconWidths(), std::vector<float>({28.0f, 28.0f})) << "the pictures of type 8";
    const std::shared_ptr<jqv::chat::ChatLog> pTeamLog = ChatSystem::getChatLog(Channel::Team);
    EXPECT_EQ(areaPanel().getLog(), pTeamLog);
    EXPECT_EQ(pTeamLog->getGroup(), Group({8, kOwn, 1, kTeam}));

    // A team message: the team log polls its address, fetches the message, and the tab shows its row.
    post({kTeamAddress}, "1700000020",
         R"({"id":"1700000020.1","from":"1.202","to":"8.101.1.55","time":"1700000020",)"
         R"("body":{"type":"message","text":"gg"}})");
    const std::size_t before = m_web.requests().size();
    const std::int64_t sentAt = jqv::GameTimer::getImmediateUnixTime();
    m_peer.sendGameProcedure(teamNotice("gg"));
    ASSERT_TRUE(harness().runUntil([&] { return pTeamLog->getDataCount() == 1; }, 600));
    const std::int64_t fetchedAt = jqv::GameTimer::getImmediateUnixTime();
    const std::vector<std::string> bodies = rawBodiesFrom(before);
    ASSERT_EQ(bodies.size(), 2U);
    // The notice polls the area log too, five minutes back from the poll, in the same post.
    const std::string areaPrefix = "x=%5B%7B%22x%22%3A%22u%22%2C%22group%22%3A%228.101%22%2C%22r%22%3A%22";
    const std::string teamSuffix =
        "%20to%20%22%7D%2C%7B%22x%22%3A%22u%22%2C%22group%22%3A%228.101.1.55%22%7D%5D";
    ASSERT_GT(bodies[0].size(), areaPrefix.size() + teamSuffix.size()) << bodies[0];
    EXPECT_EQ(bodies[0].substr(0, areaPrefix.size()), areaPrefix);
    EXPECT_EQ(bodies[0].substr(bodies[0].size() - teamSuffix.size()), teamSuffix);
    const std::string areaStart =
        bodies[0].substr(areaPrefix.size(), bodies[0].size() - areaPrefix.size() - teamSuffix.size());
    ASSERT_TRUE(!areaStart.empty() && std::all_of(areaStart.begin(), areaStart.end(), [](char c) {
        return c >= '0' && c <= '9';
    })) << areaStart;
    EXPECT_GE(std::stoll(areaStart), sentAt - 300);
    EXPECT_LE(std::stoll(areaStart), fetchedAt - 300);
    EXPECT_EQ(bodies[1], "x=%5B%7B%22x%22%3A%22s%22%2C%22group%22%3A%228.101.1.55%22%2C%22r%22%3A%22%20to%20"
                         "1700000020%22%7D%5D");
    ASSERT_TRUE(harness().runUntil(
        [&] {
            const auto& rows = areaPanel().getScroller()->getRows();
            return !rows.empty() && rows.front().second->isVisible();
        },
        600));
    const auto* pRow =
        dynamic_cast<jqv::chat::ChatLogView*>(areaPanel().getScroller()->getRows().front().second.get());
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->getNameLabel()->getText(), "Bob");

    // The warp out of the match drops the information; the scene's update puts the area log back, and a
    // notice to the old team address polls only the area log.
    jqv::OwnManager::getInstance()->onWarpBegan(jqv::warp::WarpData());
    jqv::FeaturePorts::get<jqv::SceneChatWindowPort>().updateAreaChat();
    EXPECT_EQ(ChatWindow::getInstance()->getAreaChannel(), Channel::Area);
    EXPECT_EQ(areaTab().getType(), ChannelTab::kType_Area);
    EXPECT_EQ(iconWidths(), std::vector<float>({21.0f, 21.0f}));
    EXPECT_EQ(areaPanel().getLog(), ChatSystem::getChatLog(Channel::Area));
    EXPECT_EQ(pTeamLog->getGroup(), Group());
    const std::size_t teamPolls = countAsked(std::string("u ") + kTeamAddress);
    const std::size_t areaPolls = countAsked("u 8.101");
    m_peer.sendGameProcedure(teamNotice("late"));
    ASSERT_TRUE(harness().runUntil([&] { return countAsked("u 8.101") > areaPolls; }, 600));
    harness().runFor(2.0);
    EXPECT_EQ(countAsked(std::string("u ") + kTeamAddress), teamPolls);
}

} // namespace
