#include "chat/ChatSystem.h"

#include "../hud/GameServerFixture.h"
#include "../system/LogCapture.h"
#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/DirectChatLog.h"
#include "chat/GroupChatLog.h"
#include "chat/chatlog/DirectChatSummaryLog.h"
#include "chat/port/ChatCommunityPort.h"

#include "engine/testing/Harness.h"
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatLog;
using jqv::chat::ChatSystem;
using jqv::chat::Group;

constexpr std::uint64_t kOwn = 5;
constexpr std::uint32_t kCreateChatGroup = 0x0c429307;

class BlackList : public jqv::ChatCommunityPort {
public:
    bool isBlackListed(std::uint64_t cuid) const override { return cuid == 66; }
};

class ChatSystemTest : public ::testing::Test {
protected:
    ChatSystemTest() { ChatSystem::initialize(kOwn); }
    ~ChatSystemTest() override { ChatSystem::terminate(); }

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
    EXPECT_EQ(nullptr, ChatSystem::getChatLog(Channel::Group));
    EXPECT_EQ(nullptr, ChatSystem::getChatLog(Channel::Direct));
    EXPECT_EQ(Group({8, kOwn}), ChatSystem::getChatLog(Channel::Area)->getGroup());
    EXPECT_NE(nullptr, ChatSystem::getDirectChatSummaryLog());
    ChatSystem::initialize(9);
    EXPECT_TRUE(m_log.contains("[error] ChatSystem is already initialized."));
}

TEST_F(ChatSystemTest, ConversationLogsAreMadeOnceAndOnlyForDirectAndGroupAddresses)
{
    const auto pFirst = ChatSystem::getGroupChatLog(Group({1, 77}));
    ASSERT_NE(nullptr, std::dynamic_pointer_cast<jqv::chat::DirectChatLog>(pFirst));
    EXPECT_EQ(pFirst, ChatSystem::getGroupChatLog(Group({1, 77})));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<jqv::chat::GroupChatLog>(
                           ChatSystem::getGroupChatLog(Group({32, 3}))));
    EXPECT_EQ(nullptr, ChatSystem::getGroupChatLog(Group({9, 5})));
    EXPECT_TRUE(m_log.contains("Assert failed: Logic Error"));
    EXPECT_EQ(nullptr, ChatSystem::getGroupChatLog(Group({0, 5})));
    ChatSystem::getGroupChatLog(Group({1, 78}));
    EXPECT_EQ((std::vector<Group>{Group({1}), Group({1, 77}), Group({1, 78})}),
              groupsOf(ChatSystem::getGroupChatLogs(Group({1}))));
    EXPECT_EQ((std::vector<Group>{Group({32, 3})}), groupsOf(ChatSystem::getGroupChatLogs(Group({32}))));
}

TEST_F(ChatSystemTest, DirectNoticesMakeOneLogPerPartnerExceptForBlockedOnesAndThePlayer)
{
    ChatSystem::S_GMCL_CHAT(Group({1, kOwn}), 7, "", "hello");
    ChatSystem::S_GMCL_CHAT(Group({1, kOwn}), 7, "", "again");
    ChatSystem::S_GMCL_CHAT(Group({1, kOwn}), 66, "", "blocked");
    ChatSystem::S_GMCL_STAMP(Group({1, 9}), kOwn, "", "12");
    ChatSystem::S_GMCL_CHAT(Group({1, kOwn}), kOwn, "", "to myself");
    ChatSystem::S_GMCL_CHAT(Group({32, 4}), 7, "", "group");
    ChatSystem::S_GMCL_CHAT(Group({200, jqv::chat::kWorldChannelID}), 7, "", "world");
    EXPECT_EQ((std::vector<Group>{Group({1}), Group({1, 7}), Group({1, 9}), Group({32, 4})}),
              groupsOf(ChatSystem::getGroupChatLogs(Group())));
}

TEST_F(ChatSystemTest, LimitsOutliveTheChatSystem)
{
    ChatSystem::terminate();
    m_log.clear();
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(12);
    ChatSystem::S_GMCL_CHAT(Group({1, 1}), 7, "", "");
    EXPECT_TRUE(m_log.contains("[error]ChatSystem is not initalized."));
    ChatSystem::initialize(kOwn);
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(30);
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
    EXPECT_EQ((std::vector<int>{ChatSystem::kChatResultServiceUnavailable,
                                ChatSystem::kDialogResultInternalServerError}),
              results);
}

TEST_F(ChatSystemTest, GroupRequestsShareOneCounterAndEachAnswerReachesItsCaller)
{
    GameServerFixture server(m_harness);
    server.logIn();
    std::vector<std::pair<char, int>> heard;
    ChatSystem::requestCreateGroup("one", [&heard](int result) { heard.emplace_back('a', result); });
    ChatSystem::requestCreateGroup("two", [&heard](int result) { heard.emplace_back('b', result); });
    ChatSystem::requestLeaveGroup(Group({32, 2}), [&heard](int result) { heard.emplace_back('l', result); });
    ChatSystem::requestInviteToGroup(Group({32, 2}), 7,
                                     [&heard](int result) { heard.emplace_back('i', result); });
    ASSERT_TRUE(server.waitFor(kCreateChatGroup, 2));
    testkit::GameProcedureReader second = server.received(kCreateChatGroup)[1];
    EXPECT_EQ(2U, second.u32());
    EXPECT_EQ("two", second.text());

    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(2, 0);
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(1, 3);
    ChatSystem::C_GMCL_INVITE_TO_CHAT_GROUP_Response(4, 0);
    ChatSystem::C_GMCL_INVITE_TO_CHAT_GROUP_Response(4, 0);
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(1, 0);
    EXPECT_TRUE(m_log.contains("[error][chat]unknown requestID."));
    EXPECT_EQ((std::vector<std::pair<char, int>>{{'b', 0}, {'a', 3}, {'i', 0}}), heard);

    m_harness.step(60 * 16);
    ASSERT_EQ(4U, heard.size()) << "the leave without an answer ends after 15 s";
    EXPECT_EQ(std::make_pair('l', ChatSystem::kChatResultServiceUnavailable), heard[3]);
    ChatSystem::C_GMCL_LEAVE_CHATGROUP_Response(3, 0);
    EXPECT_EQ(4U, heard.size());
}

} // namespace

namespace {

TEST(ChatSystemLifeTest, EndingTheChatReleasesTheStoreEvenWithUnsentQuestions)
{
    engine::testing::Harness harness;
    ChatSystem::initialize(kOwn);
    std::weak_ptr<jqv::chat::ChatMessageBox> pBox = ChatSystem::getMessageBox();
    std::weak_ptr<jqv::chat::ChatWebApiRequester> pRequester = ChatSystem::getWebApiRequester();
    ChatSystem::getMessageBox()->requestMessage(Group({32, 1}), jqv::chat::Range());
    ChatSystem::terminate();
    harness.step();
    EXPECT_TRUE(pBox.expired());
    EXPECT_TRUE(pRequester.expired());
}

} // namespace
