/*
 * Drives the static chat system through its life: starting, taking server notices, sending group
 * requests, reloading and ending. As that state is shared by the whole process, the fixtures pair
 * initialize with terminate, and a fixture test that ends the chat midway starts it again before
 * it returns. Requests are settled by calling the response functions with the request id, or they
 * fail on the next frame without a connection, or after a time limit. A second fixture adds an
 * option file and a web double for the label tables, which one fetch supplies to all waiting
 * askers until a reload.
 */
#include "chat/ChatSystem.h"

#include "../resource/ResourceManagerFixture.h"
#include "../system/LogCapture.h"
#include "ChatWebFake.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/DirectChatLog.h"
#include "chat/GroupAttribute.h"
#include "chat/GroupAttributeSetting.h"
#include "chat/GroupChatLog.h"
#include "chat/chatlog/DirectChatSummaryLog.h"
#include "chat/port/ChatCommunityPort.h"
#include "system/localize/LocalizeText.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatLog;
using jqv::chat::ChatSystem;
using jqv::chat::Group;

// The player's character id; addresses built with it below mean the player.
constexpr std::uint64_t kSystemOwn = 5;
constexpr std::uint32_t kCreateChatGroup = 0x0c429307;
constexpr std::uint32_t kLeaveChatGroup = 0x0efb7103;
constexpr std::uint32_t kUpdateGroupAttributes = 0x656fc6ac;

// Blocks character 66 alone, so one sender in a test can be refused while the others pass.
class BlackList : public jqv::ChatCommunityPort {
public:
    bool isBlackListed(std::uint64_t cuid) const override { return cuid == 66; }
};

class ChatSystemTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs and destroyed after the destructor's, so
    // the harness, the log capture and the black list are in place for the whole life of the chat
    // system.
    ChatSystemTest() { ChatSystem::initialize(kSystemOwn); }
    ~ChatSystemTest() override { ChatSystem::terminate(); }

    // Leaves the order as it is, so the tests also check how the logs are sorted.
    static std::vector<Group> groupsOf(const std::vector<std::shared_ptr<ChatLog>>& logs)
    {
        std::vector<Group> groups;
        groups.reserve(logs.size());
        for (const auto& pLog : logs) {
            groups.push_back(pLog->getGroup());
        }
        return groups;
    }

    engine::testing::Harness m_harness;
    LogCapture m_log;
    testkit::ScopedPort<jqv::ChatCommunityPort> m_blackList{std::make_unique<BlackList>()};
};

TEST_F(ChatSystemTest, StartingMakesTheChannelLogsAndTheSummary)
{
    for (Channel channel : {Channel::World, Channel::Area, Channel::Party, Channel::Team}) {
        EXPECT_NE(nullptr, ChatSystem::getChatLog(channel)) << static_cast<int>(channel);
    }
    // Group and Direct have no single log of their own: theirs exist per conversation and come
    // from getGroupChatLog.
    EXPECT_EQ(nullptr, ChatSystem::getChatLog(Channel::Group));
    EXPECT_EQ(nullptr, ChatSystem::getChatLog(Channel::Direct));
    EXPECT_EQ(Group({8, kSystemOwn}), ChatSystem::getChatLog(Channel::Area)->getGroup());
    EXPECT_NE(nullptr, ChatSystem::getDirectChatSummaryLog());
    // The chat is already running from the fixture, so this call ends in the error looked for
    // below.
    ChatSystem::initialize(9);
    EXPECT_TRUE(m_log.contains("[error] ChatSystem is already initialized."));
}

TEST_F(ChatSystemTest, ConversationLogsAreMadeOnceAndOnlyForDirectAndGroupAddresses)
{
    const auto pFirst = ChatSystem::getGroupChatLog(Group({1, 77}));
    ASSERT_NE(nullptr, std::dynamic_pointer_cast<jqv::chat::DirectChatLog>(pFirst));
    // The second request for {1, 77} returns the same object, so all users of a conversation share
    // one log.
    EXPECT_EQ(pFirst, ChatSystem::getGroupChatLog(Group({1, 77})));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<jqv::chat::GroupChatLog>(
                           ChatSystem::getGroupChatLog(Group({32, 3}))));
    // {9, 5} is neither a direct nor a group address. Asking for it trips a logic assertion, and
    // the call still returns null instead of making a log.
    EXPECT_EQ(nullptr, ChatSystem::getGroupChatLog(Group({9, 5})));
    EXPECT_TRUE(m_log.contains("Assert failed: Logic Error"));
    EXPECT_EQ(nullptr, ChatSystem::getGroupChatLog(Group({0, 5})));
    ChatSystem::getGroupChatLog(Group({1, 78}));
    // The log at {1} is the direct summary, which was there from the start and is listed with the
    // conversations below it. Addresses under 32 have no such entry, so only {32, 3} appears
    // there.
    EXPECT_EQ((std::vector<Group>{Group({1}), Group({1, 77}), Group({1, 78})}),
              groupsOf(ChatSystem::getGroupChatLogs(Group({1}))));
    EXPECT_EQ((std::vector<Group>{Group({32, 3})}), groupsOf(ChatSystem::getGroupChatLogs(Group({32}))));
}

TEST_F(ChatSystemTest, DirectNoticesMakeOneLogPerPartnerExceptForBlockedOnesAndThePlayer)
{
    // For a message to the player the partner is the sender, so both messages from 7 lead to the
    // one log {1, 7}.
    ChatSystem::S_GMCL_CHAT(Group({1, kSystemOwn}), 7, "", "hello");
    ChatSystem::S_GMCL_CHAT(Group({1, kSystemOwn}), 7, "", "again");
    ChatSystem::S_GMCL_CHAT(Group({1, kSystemOwn}), 66, "", "blocked");
    // Here the player is the sender, so the partner is the receiver and the log becomes {1, 9}.
    ChatSystem::S_GMCL_STAMP(Group({1, 9}), kSystemOwn, "", "12");
    // Sender and receiver are both the player, which leaves no partner and makes no log.
    ChatSystem::S_GMCL_CHAT(Group({1, kSystemOwn}), kSystemOwn, "", "to myself");
    ChatSystem::S_GMCL_CHAT(Group({32, 4}), 7, "", "group");
    ChatSystem::S_GMCL_CHAT(Group({200, jqv::chat::kWorldChannelID}), 7, "", "world");
    // An empty group matches all conversation logs. The world message is missing since that
    // channel is no conversation, and so is anything from 66.
    EXPECT_EQ((std::vector<Group>{Group({1}), Group({1, 7}), Group({1, 9}), Group({32, 4})}),
              groupsOf(ChatSystem::getGroupChatLogs(Group())));
}

TEST_F(ChatSystemTest, LimitsOutliveTheChatSystem)
{
    ChatSystem::terminate();
    // Cleared so that the error found below can only come from the calls that follow.
    m_log.clear();
    // A limit is accepted while the chat is down, whereas the chat notice after it is turned away
    // with an error.
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(12);
    ChatSystem::S_GMCL_CHAT(Group({1, 1}), 7, "", "");
    EXPECT_TRUE(m_log.contains("[error]ChatSystem is not initalized."));
    ChatSystem::initialize(kSystemOwn);
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(30);
    // The 12 arrived before initialize and the 30 after it; both are kept in static data, which
    // also means they last from one test to the next within a process.
    EXPECT_EQ(12U, ChatSystem::getStatic().maxGroups);
    EXPECT_EQ(30U, ChatSystem::getStatic().maxMembers);
}

TEST_F(ChatSystemTest, WithoutAConnectionAGroupRequestFailsOnTheNextFrame)
{
    std::vector<int> results;
    ChatSystem::requestCreateGroup("room", [&results](int result) { results.push_back(result); });
    ChatSystem::requestInviteToGroup(Group({32, 1}), 7,
                                     [&results](int result) { results.push_back(result); });
    EXPECT_TRUE(results.empty());
    m_harness.step();
    // The same lack of a connection gives two codes, as creating reports a chat result and
    // inviting a dialog result.
    EXPECT_EQ((std::vector<int>{ChatSystem::kChatResultServiceUnavailable,
                                ChatSystem::kDialogResultInternalServerError}),
              results);
}

TEST_F(ChatSystemTest, GroupRequestsShareOneCounterAndEachAnswerReachesItsCaller)
{
    testkit::LoggedInGame server(m_harness);
    server.login();
    std::vector<std::pair<char, int>> heard;
    // The counter runs across the kinds of request: the two creates get 1 and 2, the leave 3 and
    // the invite 4.
    ChatSystem::requestCreateGroup("one", [&heard](int result) { heard.emplace_back('a', result); });
    ChatSystem::requestCreateGroup("two", [&heard](int result) { heard.emplace_back('b', result); });
    ChatSystem::requestLeaveGroup(Group({32, 2}), [&heard](int result) { heard.emplace_back('l', result); });
    ChatSystem::requestInviteToGroup(Group({32, 2}), 7,
                                     [&heard](int result) { heard.emplace_back('i', result); });
    // Sending is awaited before the packets are read, as sent() holds only what has reached the
    // server double.
    ASSERT_TRUE(server.awaitSent(kCreateChatGroup, 2));
    testkit::GameProcedureReader second = server.sent(kCreateChatGroup)[1];
    EXPECT_EQ(2U, second.u32());
    EXPECT_EQ("two", second.text());

    // Answered in reverse order, so 'b' is heard before 'a', and each caller gets the result of
    // its own id.
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(2, 0);
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(1, 3);
    ChatSystem::C_GMCL_INVITE_TO_CHAT_GROUP_Response(4, 0);
    // The first answer already removed request 4, so this repeat finds nobody, and neither does
    // the later one for 1. Both leave the heard list as it was.
    ChatSystem::C_GMCL_INVITE_TO_CHAT_GROUP_Response(4, 0);
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(1, 0);
    EXPECT_TRUE(m_log.contains("[error][chat]unknown requestID."));
    EXPECT_EQ((std::vector<std::pair<char, int>>{{'b', 0}, {'a', 3}, {'i', 0}}), heard);

    // At 60 frames a second this is 16 seconds, enough to end request 3, the only one still open.
    // The response that follows comes too late and calls nobody.
    m_harness.step(60 * 16);
    ASSERT_EQ(4U, heard.size()) << "the leave without an answer ends after 15 s";
    EXPECT_EQ(std::make_pair('l', ChatSystem::kChatResultServiceUnavailable), heard[3]);
    ChatSystem::C_GMCL_LEAVE_CHATGROUP_Response(3, 0);
    EXPECT_EQ(4U, heard.size());
}

TEST_F(ChatSystemTest, GroupNoticesMarkOrRemoveTheirGroupsInTheGroupCache)
{
    const auto pBox = ChatSystem::getGroupInfoBox();
    ASSERT_TRUE(pBox);
    std::vector<std::string> left;
    // The listener refers to a local vector, so it is removed again at the end of the test; the
    // box itself lives on until the fixture ends the chat.
    pBox->event()[jqv::chat::ChatGroupInfoBox::EventType::Leave].addEventListener(
        this, [&left](const jqv::chat::ChatGroupInfo& info) { left.push_back(info.group.toString()); });
    ChatSystem::S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP({Group({32, 1})});
    // {8, 2} is not a group address and leaves no entry, which is why three infos are expected
    // from four addresses.
    ChatSystem::S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP({Group({32, 2}), Group({8, 2})});
    ChatSystem::S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP({Group({32, 3})});
    ASSERT_EQ(3U, pBox->getInfos().size());
    for (const auto& info : pBox->getInfos()) {
        // A notice names the group but brings no details, so the entry is only marked Dirty,
        // whether it says that others came or went or that the player was invited.
        EXPECT_EQ(jqv::chat::ChatGroupInfo::Dirty, info.state);
    }
    // Only the player's own removal takes the entry out and raises Leave. The earlier notice about
    // others being kicked from {32, 2} did neither.
    ChatSystem::S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP({Group({32, 2})});
    EXPECT_EQ((std::vector<std::string>{"32.2"}), left);
    EXPECT_FALSE(pBox->hasGroupInfo(Group({32, 2})));
    pBox->event()[jqv::chat::ChatGroupInfoBox::EventType::Leave].removeEventListener(this);
}

TEST_F(ChatSystemTest, TheGroupCacheStartsWithTheLimitsReceivedSoFarAndFollowsNewOnes)
{
    ChatSystem::terminate();
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(3);
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(20);
    ChatSystem::initialize(kSystemOwn);
    EXPECT_EQ(3U, ChatSystem::getGroupInfoBox()->getMaxGroups());
    EXPECT_EQ(20U, ChatSystem::getGroupInfoBox()->getMaxMembers());
    // While the chat runs, a new limit is passed on to the existing cache at once.
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(5);
    EXPECT_EQ(5U, ChatSystem::getGroupInfoBox()->getMaxGroups());
}

TEST_F(ChatSystemTest, AnAcceptedLeaveRemovesTheGroupBeforeItsCallerHearsAndAnUpdateSendsTheAttribute)
{
    testkit::LoggedInGame server(m_harness);
    server.login();
    const auto pBox = ChatSystem::getGroupInfoBox();
    // Both groups are put into the cache first, as otherwise their removal by a leave could not be
    // seen.
    ChatSystem::S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP({Group({32, 7}), Group({32, 8})});
    std::vector<std::string> heard;
    const auto record = [&heard, &pBox](int result) {
        // Notes whether {32, 7} is still cached at the moment of the call, for all three requests,
        // even the one that is about {32, 8}.
        heard.push_back(std::to_string(result) + (pBox->hasGroupInfo(Group({32, 7})) ? " kept" : " gone"));
    };
    ChatSystem::requestLeaveGroup(Group({32, 7}), record);
    ChatSystem::requestLeaveGroup(Group({32, 8}), record);
    ChatSystem::requestUpdateGroupAttributes(Group({32, 7}), jqv::chat::GroupAttribute(1, 3, "hi"), record);
    ASSERT_TRUE(server.awaitSent(kUpdateGroupAttributes, 1));
    ASSERT_TRUE(server.awaitSent(kLeaveChatGroup, 2));

    testkit::GameProcedureReader update = server.sent(kUpdateGroupAttributes)[0];
    // The update is the third request after two leaves, hence id 3. The group {32, 7} then takes
    // eight words: 32, 0, 7, 0 and four zeros for the unused parts.
    EXPECT_EQ(3U, update.u32());
    EXPECT_EQ(32U, update.u32());
    EXPECT_EQ(0U, update.u32());
    EXPECT_EQ(7U, update.u32());
    for (int part = 0; part < 4; ++part) {
        EXPECT_EQ(0U, update.u32());
    }
    EXPECT_EQ(1U, update.u32()) << "want_level";
    EXPECT_EQ(3U, update.u32()) << "color";
    EXPECT_EQ("hi", update.text());
    EXPECT_TRUE(update.atEnd());

    // Request 2, for {32, 8}, is refused with 4 while {32, 7} is still there, giving "4 kept".
    // Accepting request 1 removes {32, 7} before its caller runs, so that call and the update's
    // both say "gone".
    ChatSystem::C_GMCL_LEAVE_CHATGROUP_Response(2, 4);
    ChatSystem::C_GMCL_LEAVE_CHATGROUP_Response(1, 0);
    ChatSystem::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(3, 0);
    // This repeat finds no open request: it logs the error and adds nothing to the list.
    ChatSystem::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(3, 0);
    EXPECT_EQ((std::vector<std::string>{"4 kept", "0 gone", "0 gone"}), heard);
    EXPECT_TRUE(pBox->hasGroupInfo(Group({32, 8}))) << "a refused leave keeps the group";
    EXPECT_TRUE(m_log.contains("[error][chat]unknown requestID."));
}

TEST_F(ChatSystemTest, AttributeSettingAskersWaitForOneFetchAndAReloadDropsThemUncalled)
{
    // Without "chat_option" paths no table can be asked: the setting is empty and given at once.
    std::vector<bool> heard;
    ChatSystem::requestGroupAttributeSetting(
        [&heard](const std::shared_ptr<jqv::chat::GroupAttributeSetting>& pSetting) {
            heard.push_back(static_cast<bool>(pSetting));
        });
    // The callback ran inside the request with a null setting, so askers must be ready for both.
    EXPECT_EQ((std::vector<bool>{false}), heard);
    ChatSystem::onReload();
    ChatSystem::terminate();
    // This asker records true whatever it is given, so any call at all would show in the size
    // checked below.
    ChatSystem::requestGroupAttributeSetting(
        [&heard](const std::shared_ptr<jqv::chat::GroupAttributeSetting>&) { heard.push_back(true); });
    EXPECT_EQ(1U, heard.size()) << "an inactive chat drops the asker";
    EXPECT_TRUE(m_log.contains("[error]ChatSystem is not initalized."));
    // Started again so that the fixture's destructor ends a running chat.
    ChatSystem::initialize(kSystemOwn);
}

} // namespace

namespace {

// The chat system with "chat_option" naming the two label table paths, whose answers the test
// releases when it chooses.
class ChatSystemSettingTest : public resourcetest::ResourceManagerFixture {
protected:
    ChatSystemSettingTest()
    {
        // The order counts: the storage has to hold the option file before LocalizeText reads it,
        // and the chat system starts last, when the paths and the web answers are ready.
        startWith(resourcetest::StorageContents().file(
            "json_resource/chat_option.json",
            R"({"chatOption":{"group_attribute_setting":{"url_action":{"atmosphere":"attr/color",)"
            R"("recruiting_state":"attr/want_level"}}}})"));
        jqv::LocalizeText::initialize({"./json_resource/chat_option.json"});
        // Serves a table for the paths named in the option file, which arrive with "/chat/" in
        // front of them, and a 404 for other requests, so a mistaken path cannot pass as a table.
        m_web.setHandler([](const chattest::ChatWebFake::Request& request) -> chattest::ChatWebFake::Answer {
            if (request.path.rfind("/chat/attr/", 0) == 0) {
                return {200, "[{\"id\":1,\"label\":\"x\"}]"};
            }
            return {404, ""};
        });
        ChatSystem::initialize(kSystemOwn);
    }
    ~ChatSystemSettingTest() override
    {
        ChatSystem::terminate();
        jqv::LocalizeText::terminate();
    }

    // Writes the asker's name with "+" for a setting and "-" for null, so one list shows who was
    // called, in which order and with what.
    ChatSystem::AttributeSettingCallback recorder(char name)
    {
        return [this, name](const std::shared_ptr<jqv::chat::GroupAttributeSetting>& pSetting) {
            m_heard.push_back(std::string(1, name) + (pSetting ? "+" : "-"));
            m_pLast = pSetting;
        };
    }

    // Counts the table requests alone, by a prefix test, so other web traffic of the chat does not
    // disturb the figures.
    std::size_t tableRequests() const
    {
        std::size_t count = 0;
        for (const auto& request : m_web.requests()) {
            count += request.path.rfind("/chat/attr/", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    chattest::ChatWebFake m_web{m_harness};
    std::vector<std::string> m_heard;
    std::shared_ptr<jqv::chat::GroupAttributeSetting> m_pLast;
};

TEST_F(ChatSystemSettingTest, AskersBeforeTheLoadAreCalledInOrderAndLaterOnesAtOnce)
{
    ChatSystem::requestGroupAttributeSetting(recorder('a'));
    ChatSystem::requestGroupAttributeSetting(recorder('b'));
    // Nobody is called before a frame has passed, so 'a' and 'b' both wait for the same fetch.
    EXPECT_TRUE(m_heard.empty());
    m_harness.step(10);
    EXPECT_EQ((std::vector<std::string>{"a+", "b+"}), m_heard);
    ChatSystem::requestGroupAttributeSetting(recorder('c'));
    EXPECT_EQ((std::vector<std::string>{"a+", "b+", "c+"}), m_heard);
    // Two requests means one for each of the two tables, not one for each asker: 'a', 'b' and 'c'
    // share them.
    EXPECT_EQ(2U, tableRequests()) << "fetched once per login";
    ASSERT_TRUE(m_pLast->atmosphereTable());

    ChatSystem::onReload();
    // The reload discarded the loaded setting, so 'd' has to wait for a second fetch, which raises
    // the count from 2 to 4.
    ChatSystem::requestGroupAttributeSetting(recorder('d'));
    m_harness.step(10);
    EXPECT_EQ(4U, tableRequests()) << "a relogin fetches anew";
    EXPECT_EQ("d+", m_heard.back());
}

TEST_F(ChatSystemSettingTest, ACompletionAfterAReloadOrTheEndOfTheChatCallsNobody)
{
    ChatSystem::requestGroupAttributeSetting(recorder('a'));
    ChatSystem::onReload();
    // Enough frames for the fetch that 'a' started to complete, as the test above relies on the
    // same ten.
    m_harness.step(10);
    EXPECT_TRUE(m_heard.empty()) << "the reload dropped the waiter and the old setting's completion";

    ChatSystem::requestGroupAttributeSetting(recorder('b'));
    // Ending the chat drops a waiter just as the reload does, even though its fetch was already
    // under way.
    ChatSystem::terminate();
    m_harness.step(10);
    EXPECT_TRUE(m_heard.empty());
    ChatSystem::initialize(kSystemOwn);
}

// Uses no fixture, so the chat can be ended while the harness still runs and can step a frame
// afterwards.
TEST(ChatSystemLifeTest, EndingTheChatReleasesTheStoreEvenWithUnsentQuestions)
{
    engine::testing::Harness harness;
    ChatSystem::initialize(kSystemOwn);
    // Weak pointers watch the two objects without keeping them alive; a shared one here would make
    // the checks below fail.
    std::weak_ptr<jqv::chat::ChatMessageBox> pBox = ChatSystem::getMessageBox();
    std::weak_ptr<jqv::chat::ChatWebApiRequester> pRequester = ChatSystem::getWebApiRequester();
    // No frame runs before the end, so the question is still waiting. If it held a strong
    // reference to the box or the requester in a cycle, they would outlive the chat.
    ChatSystem::getMessageBox()->requestMessage(Group({32, 1}), jqv::chat::Range());
    ChatSystem::terminate();
    harness.step();
    EXPECT_TRUE(pBox.expired());
    EXPECT_TRUE(pRequester.expired());
}

} // namespace
