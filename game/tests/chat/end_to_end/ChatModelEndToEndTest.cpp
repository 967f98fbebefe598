// The chat model from the first poll to a dialog answer, without windows: the test asks where a
// window would and reads the logs instead of rows. One run against the scripted game server and the
// local chat API, every web question and every chat procedure checked.
#include "ChatEndToEndFixture.h"

#include "base/time/GameTimer.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatInputLockManager.h"
#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/DialogMessageOne.h"
#include "chat/NormalMessageOne.h"
#include "system/localize/LocalizeText.h"

#include "testing/peer/GameProcedureReader.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using chate2e::chatNotice;
using chate2e::destination;
using chate2e::kGroupBox;
using chate2e::Procedures;
using chate2e::restriction;
using jqv::chat::Channel;
using jqv::chat::ChatSystem;
using jqv::chat::Group;
using testkit::GameProcedureWriter;

constexpr const char* kChatOption =
    R"({"chatOption": {"web_request": {"char_info_count_at_once": 20},)"
    R"("world_chat": {"update_interval": 3000, "request_start_time": 600000, "request_interval": 10000},)"
    R"("area_chat": {"request_start_time": 300000}}})";

class ChatModelEndToEndTest : public chate2e::ChatEndToEndFixture {
protected:
    ChatModelEndToEndTest()
        : ChatEndToEndFixture([](resourcetest::StorageContents& package) {
              package.file("json_resource/chat_option.json", kChatOption);
          })
    {
        jqv::LocalizeText::initialize({"./json_resource/chat_text.json", "./json_resource/chat_option.json"});
    }

    // A run of the chat model reaches no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(log().lines()), std::vector<std::string>()); }

    std::vector<std::string> failedAssertions()
    {
        std::vector<std::string> lines;
        for (const std::string& line : log().lines()) {
            if (line.find("Assert failed") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<std::string> chatProcedures() const
    {
        std::vector<std::string> sent;
        for (const std::string& procedure : m_peer.receivedGameProcedures()) {
            const std::uint32_t id = testkit::GameProcedureReader(procedure).procedureId();
            if (id == Procedures::FUNCTION_ID_C_GMCL_POST_DIALOG_ANSWER ||
                id == Procedures::FUNCTION_ID_C_GMCL_CHAT_SEND_REQ) {
                sent.push_back(procedure);
            }
        }
        return sent;
    }
};

TEST_F(ChatModelEndToEndTest, FromTheFirstPollToADialogAnswer)
{
    answerGroupBoxWith(kGroupBox);
    login();
    startChat();

    // The group box at once, then the first polls of the area, the system, the party, the direct
    // summary and the world, all within 1.5 s; every log answers 0 and stops polling.
    ASSERT_TRUE(harness().runUntil([&] { return questions().size() >= 6; }, 90));
    EXPECT_EQ(
        bodiesPostedTo("/chat/101"),
        (std::vector<std::string>{R"([{"x":"h","group":"32"}])",
                                  R"([{"x":"u","group":"8.101","r":"1699999700 to "},{"x":"u","group":"9"},)"
                                  R"({"x":"u","group":""},{"x":"u","group":"1"}])"}));
    EXPECT_EQ(bodiesPostedTo("/chat/946652400"),
              (std::vector<std::string>{R"([{"x":"u","group":"200.946652400","r":"1699999400 to "}])"}));
    ASSERT_TRUE(harness().runUntil([] {
        return ChatSystem::getGroupInfoBox()->hasGroupInfo(Group({32, 7}));
    }));
    harness().runFor(5.0);
    EXPECT_EQ(questions().size(), 6U);

    // An area notice polls its log half a second later, fetches the message and looks up its sender.
    post({"8.101"}, "1700000005",
         R"({"id":"1700000005.1","from":"1.202","to":"8.101","time":"1700000005",)"
         R"("body":{"type":"message","text":"Hello"}})");
    m_peer.sendGameProcedure(chatNotice(8, kOwn, 202, "Bob", "Hello"));
    ASSERT_TRUE(
        harness().runUntil([] { return ChatSystem::getChatLog(Channel::Area)->getDataCount() == 1; }, 600));
    EXPECT_EQ(countAsked("u 8.101"), 2U);
    EXPECT_EQ(countAsked("s 8.101"), 1U);
    EXPECT_FALSE(ChatSystem::getChatLog(Channel::Area)->hasUnreadMessage());
    const auto areaMessages = ChatSystem::getMessageBox()->getMessage(Group({8, kOwn}));
    ASSERT_EQ(areaMessages.size(), 1U);
    const auto pHello = std::dynamic_pointer_cast<jqv::chat::NormalMessageOne>(areaMessages.front());
    ASSERT_NE(pHello, nullptr);
    EXPECT_EQ(pHello->text, "Hello");

    // A restriction of the area locks its input until the server lifts it.
    const auto pLocks = ChatSystem::getChatInputLockManager();
    const auto until = static_cast<std::uint32_t>(jqv::GameTimer::getImmediateUnixTime() + 150);
    m_peer.sendGameProcedure(
        restriction(Procedures::FUNCTION_ID_S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION, 8, until));
    ASSERT_TRUE(harness().runUntil([&] { return pLocks->isLockChannel(Channel::Area); }));
    EXPECT_EQ(pLocks->getUnlockCountDownSec(Channel::Area), 150);
    m_peer.sendGameProcedure(
        restriction(Procedures::FUNCTION_ID_S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION, 8, until));
    ASSERT_TRUE(harness().runUntil([&] { return !pLocks->isLockChannel(Channel::Area); }));

    // A direct message makes the partner's log, which polls up to the notice's time and fetches it;
    // the summary lists the conversation.
    post({"1.303", "1"}, "1700000050",
         R"({"id":"1700000050.2","from":"1.303","to":"1.101","time":"1700000050",)"
         R"("body":{"type":"message","text":"psst"}})");
    m_peer.sendGameProcedure(chatNotice(1, kOwn, 303, "Carol", "psst"));
    ASSERT_TRUE(harness().runUntil(
        [] {
            return ChatSystem::hasGroupChatLog(Group({1, 303})) &&
                   ChatSystem::getGroupChatLog(Group({1, 303}))->getDataCount() == 1;
        },
        600));
    // The summary and the partner's own log.
    EXPECT_EQ(ChatSystem::getGroupChatLogs(Group({1, 303})).size(), 2U);
    EXPECT_EQ(countAsked("u 1.303"), 1U);
    const std::vector<std::string> directFetch = bodiesPostedTo("/chat/101");
    EXPECT_NE(std::find(directFetch.begin(), directFetch.end(),
                        R"([{"x":"s","group":"1.303","r":" to 1700000050"}])"),
              directFetch.end());
    EXPECT_TRUE(ChatSystem::getGroupChatLog(Group({1, 303}))->hasUnreadMessage());
    std::vector<jqv::chat::ChatWebApiRequester::GroupListElement> conversations;
    ChatSystem::getWebApiRequester()->requestGroupList(
        Group({1}), jqv::chat::Range(),
        [&](const Group&, const std::vector<jqv::chat::ChatWebApiRequester::GroupListElement>& list) {
            conversations = list;
        });
    ASSERT_TRUE(harness().runUntil([&] { return !conversations.empty(); }, 600));
    EXPECT_EQ(conversations.front().group, Group({1, 303}));
    EXPECT_EQ(conversations.front().lastUpdate, 1700000050U);

    // A dialog in the group: the answer goes out once, a second answer is refused, and the server's
    // OK ends it; the log polls again for the server's reaction.
    post({"32.7"}, "1700000060",
         R"({"id":"1700000060.3","from":"1.404","to":"32.7","time":"1700000060","body":{"type":"select",)"
         R"("id":"4294967298","title":"Join raid?","candidates":["Yes","No"],"expired":"1700000600"}})");
    m_peer.sendGameProcedure(chatNotice(32, 7, 404, "Dan", "?"));
    ASSERT_TRUE(harness().runUntil(
        [] {
            return ChatSystem::hasGroupChatLog(Group({32, 7})) &&
                   ChatSystem::getGroupChatLog(Group({32, 7}))->getDataCount() == 1;
        },
        600));
    const auto messages = ChatSystem::getMessageBox()->getMessage(Group({32, 7}));
    ASSERT_EQ(messages.size(), 1U);
    const auto pDialog = std::dynamic_pointer_cast<jqv::chat::DialogMessageOne>(messages.front());
    ASSERT_NE(pDialog, nullptr);
    std::vector<std::uint32_t> results;
    const auto keepState = [&](std::shared_ptr<jqv::chat::DialogMessageOne>& pAnswered) {
        results.push_back(pAnswered->requestState);
    };
    const std::size_t polled = countAsked("u 32.7");
    ChatSystem::getMessageBox()->sendDialogAnswer(pDialog, 1, keepState);
    ChatSystem::getMessageBox()->sendDialogAnswer(pDialog, 1, keepState);
    // As the row's answer button does: the log looks for the server's reaction.
    ChatSystem::getGroupChatLog(Group({32, 7}))->startRequestLastUpdate(false, 5);
    EXPECT_EQ(pDialog->requestState, jqv::chat::DialogMessageOne::kRequestSending);
    ASSERT_TRUE(harness().runUntil([&] { return !chatProcedures().empty(); }));
    GameProcedureWriter answer(Procedures::FUNCTION_ID_C_GMCL_POST_DIALOG_ANSWER);
    answer.u32(1).u32(1).u32(2).u32(0).u32(1700000060).u32(3).text("[1]");
    harness().runFor(0.5);
    EXPECT_EQ(chatProcedures(), (std::vector<std::string>{answer.bytes()}));
    GameProcedureWriter response(Procedures::FUNCTION_ID_C_GMCL_POST_DIALOG_ANSWER_Response);
    response.u32(1).u32(0);
    m_peer.sendGameProcedure(response.bytes());
    ASSERT_TRUE(harness().runUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, (std::vector<std::uint32_t>{jqv::chat::DialogMessageOne::kRequestAnswered}));
    EXPECT_EQ(pDialog->requestState, jqv::chat::DialogMessageOne::kRequestAnswered);
    EXPECT_EQ(ChatSystem::getMessageBox()->getPendingAnswerCount(), 0U);
    ASSERT_TRUE(harness().runUntil([&] { return countAsked("u 32.7") == polled + 1; }, 600));
    EXPECT_EQ(failedAssertions(), std::vector<std::string>());
}

TEST_F(ChatModelEndToEndTest, AFailedPollEndsThatLogsPollingSilentlyAndTheNextNoticePollsAgain)
{
    login();
    startChat();
    ASSERT_TRUE(harness().runUntil([&] { return questions().size() >= 6; }, 90));
    harness().runFor(5.0);
    post({"8.101"}, "1700000005",
         R"({"id":"1700000005.1","from":"1.202","to":"8.101","time":"1700000005",)"
         R"("body":{"type":"message","text":"Hello"}})");
    failNextChatPosts({503});
    m_peer.sendGameProcedure(chatNotice(8, kOwn, 202, "Bob", "Hello"));
    ASSERT_TRUE(harness().runUntil([&] { return countAsked("u 8.101") == 2; }, 600));
    harness().runFor(5.0);
    EXPECT_EQ(countAsked("u 8.101"), 2U);
    EXPECT_EQ(countAsked("s 8.101"), 0U);
    EXPECT_EQ(ChatSystem::getChatLog(Channel::Area)->getDataCount(), 0U);

    m_peer.sendGameProcedure(chatNotice(8, kOwn, 202, "Bob", "Hello"));
    ASSERT_TRUE(
        harness().runUntil([] { return ChatSystem::getChatLog(Channel::Area)->getDataCount() == 1; }, 600));
    EXPECT_EQ(countAsked("u 8.101"), 3U);
    EXPECT_EQ(countAsked("s 8.101"), 1U);
    EXPECT_EQ(failedAssertions(), std::vector<std::string>());
}

} // namespace
