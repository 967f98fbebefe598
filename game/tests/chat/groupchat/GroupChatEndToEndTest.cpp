/*
 * Plays one group chat session from start to attribute change and checks the exact traffic on both
 * sides. The test runs startSession() first, which fills the canned web answers and logs in, then
 * opens the selection window, creates a group, opens a detail window and changes an attribute
 * there. Web requests are read back from the fixture's fake by index, so a step notes the count
 * before it acts and compares what came after. Game server messages are read field by field, and
 * the test itself hands each response to ChatSystem. A second, smaller test covers a group list
 * that fails.
 */
#include "../../hud/GameServerFixture.h"
#include "GroupChatWindowFixture.h"
#include "chat/groupchat/GroupChatLogInfoDetailWindow.h"
#include "chat/groupchat/GroupChatLogSelectWindow.h"
#include "chat/groupchat/GroupChatNewWindow.h"
#include "gui/TextInput.h"

#include "engine/net/HttpClient.h"
#include "engine/testing/FakeTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using groupchattest::GroupChatWindowFixture;
using jqv::chat::ChatSystem;
using jqv::chat::Group;

// Keys for the scripted server's record of received messages: waitFor() waits for one to arrive
// and received() then returns its messages in order.
constexpr std::uint32_t kCreateChatGroup = 0x0c429307;
constexpr std::uint32_t kUpdateGroupAttributes = 0x656fc6ac;

// The group steps of a session: the chat web answered in process with every request read back, the
// game server a scripted peer on loopback whose answers the test hands to the chat system.
class GroupChatEndToEndTest : public GroupChatWindowFixture {
protected:
    void startSession()
    {
        // The web answers are filled before startChat(), because the group list is the very first
        // request the session makes and must find its answer ready.
        m_list = R"({"32.7":{"name":"Guild","last_update":1700000000,"posted_time":1700000000,)"
                 R"("created_time":1690000000,"member_count":3,"owner":{"name":"Dan","sex":1}}})";
        m_info = R"({"32.7":{"name":"Guild","members":["1.101","1.202","1.404"],"want_level":1,"color":2,)"
                 R"("description":"hi"}})";
        // The detail names its members as "1.101", while the look-up asks for the plain cuid 101,
        // so these three entries must match those in m_members below.
        m_members =
            R"([{"status":200,"cuid":"101","body":{"lastlogintime":1,"lastlogouttime":2,"name":"Me"}},)"
            R"({"status":200,"cuid":"202","body":{"lastlogintime":9,"lastlogouttime":2,"name":"Bob"}},)"
            R"({"status":200,"cuid":"404","body":{"lastlogintime":0,"lastlogouttime":0,"name":"Dan"}}])";
        m_server.emplace(harness());
        // Starting the network again in one process makes a new HTTP client: the chat web goes on
        // answering through a fake of its own.
        auto pTransport = std::make_unique<engine::testing::FakeTransport>();
        // Attached while the pointer still owns the transport; after the move below pTransport is
        // empty and could not be dereferenced.
        m_web.attach(*pTransport);
        engine::net::HttpClient::getInstance()->setTransport(std::move(pTransport));
        startChat();
        m_server->logIn();
    }

    std::shared_ptr<jqv::GroupChatLogSelectWindow> openSelector()
    {
        auto pWindow = open<jqv::GroupChatLogSelectWindow>([] {
            return jqv::GroupChatLogSelectWindow::create(engine::Rect(0, 0, 720, 1280),
                                                         ChatSystem::getGroupInfoBox(), true, nullptr);
        });
        settle();
        return pWindow;
    }

    // Gives each request from index first on as "<method> <path> <body>". An empty body still
    // leaves the blank before it, which is why the expected GET texts end in a space.
    std::vector<std::string> requestsSince(std::size_t first) const
    {
        std::vector<std::string> texts;
        for (std::size_t at = first; at < m_web.count(); ++at) {
            const auto& request = m_web.requests()[at];
            texts.push_back(std::string(request.post ? "POST " : "GET ") + request.path + " " + request.body);
        }
        return texts;
    }

    // Returns null when the new group window did not open, so the caller must assert the result.
    // On success the yes has been given, but the server's response has not.
    std::shared_ptr<jqv::GroupChatNewWindow>
    createThroughTheNewWindow(jqv::GroupChatLogSelectWindow& selector)
    {
        selector.onTapNewRecord();
        settle();
        auto pNew = jqv::gui::WindowManager::searchWindow<jqv::GroupChatNewWindow>();
        if (!pNew) {
            return pNew;
        }
        auto* pInput = pNew->findChildComponentByName<jqv::gui::TextInput>("group_name_input");
        pInput->setText("Fans");
        // The end of typing is signalled by hand, since setText() here involves no keyboard. The
        // pop-up text checked below shows that the name was taken over.
        pNew->editingReturn(pInput);
        pNew->onTapDecideButton(nullptr, nullptr);
        settle();
        EXPECT_EQ("Create Fans?", popUpText());
        answerPopUp("BtnYes");
        return pNew;
    }

    std::optional<GameServerFixture> m_server;
};

TEST_F(GroupChatEndToEndTest, SelectionCreationDetailAndAttributeUpdateSendExactlyTheirRequests)
{
    startSession();
    ASSERT_LE(1U, m_web.count());
    EXPECT_EQ("POST /chat/101 x=[{\"x\":\"h\",\"group\":\"32\"}]", requestsSince(0)[0]);

    auto pSelector = openSelector();
    const std::size_t beforeCreate = m_web.count();
    auto pNew = createThroughTheNewWindow(*pSelector);
    ASSERT_TRUE(pNew) << "one group of three";
    ASSERT_TRUE(m_server->waitFor(kCreateChatGroup, 1));
    testkit::GameProcedureReader create = m_server->received(kCreateChatGroup)[0];
    // The leading 1 is the request number, and the response below must carry the same number to be
    // matched to this creation. The attribute update later in the session is number 2.
    EXPECT_EQ(1U, create.u32());
    EXPECT_EQ("Fans", create.text());
    EXPECT_TRUE(create.atEnd());
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(1, 0);
    settle();
    EXPECT_EQ("Created Fans", popUpText());
    answerPopUp("BtnClose");
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(pNew));
    EXPECT_EQ(beforeCreate, m_web.count()) << "the list is asked again and answered from the cache";

    const std::size_t beforeDetail = m_web.count();
    pSelector->onHoldGroupRecord(Group({32, 7}));
    // The member look-up names cuids that only the detail answer brings, so it goes out a round
    // after the detail question; hence two settles.
    settle();
    settle();
    auto pDetail = jqv::gui::WindowManager::searchWindow<jqv::GroupChatLogInfoDetailWindow>();
    ASSERT_TRUE(pDetail);
    std::vector<std::string> requests = requestsSince(beforeDetail);
    // Sorted because the order in which these requests go out is not part of what is checked.
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ((std::vector<std::string>{"GET /chat/attr/color ", "GET /chat/attr/want_level ",
                                        "POST /chat/101 x=[{\"x\":\"g\",\"group\":\"32.7\"}]",
                                        "POST /chat/group_member_list/101 group=32.7&cuids=101,202,404"}),
              requests)
        << "not simple: no member was known";
    // Only Bob has a login time later than his logout time (9 against 2). Me has 1 against 2 and
    // Dan 0 against 0, so the count is 1.
    EXPECT_EQ("1 online", labelOf(pDetail.get(), "login_count"));

    pDetail->onTapDropDownListAtmosphere("Lively", {3, "Lively"});
    pDetail->close();
    ASSERT_TRUE(m_server->waitFor(kUpdateGroupAttributes, 1));
    testkit::GameProcedureReader update = m_server->received(kUpdateGroupAttributes)[0];
    // The whole attribute set travels, not just the change: 2 is the request number, 32 and 7 come
    // from group 32.7, 1 is the want_level from m_info, and the closing 3 is the chosen "Lively"
    // in place of color 2.
    for (std::uint32_t expected : {2U, 32U, 0U, 7U, 0U, 0U, 0U, 0U, 1U, 3U}) {
        EXPECT_EQ(expected, update.u32());
    }
    EXPECT_EQ("hi", update.text());
    EXPECT_TRUE(update.atEnd());
    ChatSystem::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(2, 0);
    settle();
    // Counted again after the response, so that a second update caused by the closing or by the
    // answer would show.
    EXPECT_EQ(1U, m_server->received(kUpdateGroupAttributes).size());
}

// The failed-list variant needs no game server.
class GroupChatFailedListTest : public GroupChatWindowFixture {};

TEST_F(GroupChatFailedListTest, AFailedListKeepsTheGroupsListedAndTheNextListAsksAgain)
{
    m_list = R"({"32.7":{"name":"Guild","last_update":1700000000,"member_count":3,"owner":{"name":"Dan"}}})";
    startChat();
    // Switched on only after startChat(), so Guild comes from a good first list and the later one
    // fails.
    m_listStatus = 500;
    ChatSystem::S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP({Group({32, 7})});
    auto pSelector = open<jqv::GroupChatLogSelectWindow>([] {
        return jqv::GroupChatLogSelectWindow::create(engine::Rect(0, 0, 720, 1280),
                                                     ChatSystem::getGroupInfoBox(), true, nullptr);
    });
    settle();
    EXPECT_EQ(2U, pSelector->getRecords()->data.size()) << "the new group row and Guild";
    EXPECT_EQ("Guild", pSelector->getRecords()->data[1].name);
    const std::size_t asked = m_web.count();
    pSelector->requestMembershipList();
    settle();
    // A failed answer is not kept as a cached list: unlike the repeat after a creation in the test
    // above, this one does reach the web.
    EXPECT_EQ(asked + 1, m_web.count());
}

} // namespace
