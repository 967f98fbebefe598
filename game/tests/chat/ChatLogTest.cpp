/*
 * Checks what the chat logs make of the messages a message box files: which ones a log takes, in
 * what order it holds them, when it counts as unread and which events it sends. The first fixture
 * hands finished message objects straight to the box; the second sends scripted JSON answers
 * through the real requester, so parsing and filing are covered too. Both read the result from the
 * logs, which hear of it through the box. Logs are terminated at the end of each test, before the
 * box they were made with goes away.
 */
#include "chat/ChatLog.h"

#include "ChatWebFake.h"
#include "base/time/GameTimer.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/DirectChatLog.h"
#include "chat/GroupChatLog.h"
#include "chat/NormalMessageOne.h"
#include "chat/PartyChatLog.h"
#include "chat/TeamChatLog.h"
#include "chat/WorldChatLog.h"
#include "chat/chatlog/DirectChatSummaryLog.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::chat::ChatLog;
using jqv::chat::ChatMessageBox;
using jqv::chat::Group;
using jqv::chat::MessageID;
using jqv::chat::MessageOne;
using jqv::chat::NormalMessageOne;
using jqv::chat::Range;

constexpr std::uint64_t kLogOwn = 5;

std::shared_ptr<MessageOne> message(MessageID id, Group from, Group to, std::uint64_t time = 1)
{
    return std::make_shared<NormalMessageOne>(id, from, to, time, "t");
}

// Merges reach the logs through the box; without a requester no log polls.
class ChatLogTest : public ::testing::Test {
protected:
    ChatLogTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(1700000000, 0);
    }
    ~ChatLogTest() override { jqv::GameTimer::terminate(); }

    // The asked group and range stay empty, since each log picks by the messages' own addresses:
    // one call can carry messages for several logs.
    void deliver(std::vector<std::shared_ptr<MessageOne>> messages)
    {
        m_pBox->onRequestShow(Group(), Range(), messages);
    }

    // Events are kept in the order they come, both kinds in one list, so a test can check which of
    // the two was sent first.
    void listen(ChatLog& log)
    {
        for (auto event : {ChatLog::kEvent_Refresh, ChatLog::kEvent_Append}) {
            log.addEventListener(event, this, [this, event](std::nullptr_t) { m_events.push_back(event); });
        }
    }

    static std::vector<MessageID> idsOf(ChatLog& log)
    {
        std::vector<MessageID> ids;
        for (std::uint32_t i = 0; i < log.getDataCount(); ++i) {
            ids.push_back(log.getChatLogElement(i)->message->id);
        }
        return ids;
    }

    engine::testing::Harness m_harness;
    std::shared_ptr<ChatMessageBox> m_pBox = ChatMessageBox::create(kLogOwn, nullptr);
    std::vector<ChatLog::Event> m_events;
};

TEST_F(ChatLogTest, AChannelLogsFirstMergeIsNotUnreadALaterOneIsUntilRead)
{
    const auto pLog = jqv::chat::PartyChatLog::create(m_pBox, nullptr);
    deliver({message({1, 0}, Group({1, 7}), Group({9}))});
    EXPECT_FALSE(pLog->hasUnreadMessage());
    deliver({message({2, 0}, Group({1, 7}), Group({9}))});
    EXPECT_TRUE(pLog->hasUnreadMessage());
    pLog->readAllMessage();
    EXPECT_FALSE(pLog->hasUnreadMessage());
    EXPECT_EQ(2U, pLog->getDataCount());
    pLog->terminate();
}

TEST_F(ChatLogTest, ALogMadeForAnIncomingMessageIsUnreadFromItsFirstMerge)
{
    // The last argument says that a message caused the log to be made, so even its first merge has
    // to count as unread.
    const auto pLog = jqv::chat::DirectChatLog::create(7, m_pBox, nullptr, true);
    deliver({message({1, 0}, Group({1, 7}), Group({1, kLogOwn}))});
    EXPECT_TRUE(pLog->hasUnreadMessage());
    pLog->terminate();
}

TEST_F(ChatLogTest, ADirectLogHoldsOnlyTheTwoSidesOfItsConversation)
{
    deliver({message({1, 0}, Group({1, kLogOwn}), Group({1, 7})),
             message({2, 0}, Group({1, 8}), Group({1, kLogOwn})),
             message({3, 0}, Group({1, 7}), Group({1, kLogOwn}))});
    // Made after the delivery, so the log has to take what the box already holds: 1.0 to user 7
    // and 3.0 from user 7, but not 2.0, which came from 8.
    const auto pLog = jqv::chat::DirectChatLog::create(7, m_pBox, nullptr, false);
    EXPECT_EQ((std::vector<MessageID>{{1, 0}, {3, 0}}), idsOf(*pLog));

    // Of these three only 0.5 is between 5 and 7. It arrives later but goes to the front, because
    // ids compare by their first number before the second.
    deliver({message({4, 0}, Group({1, 8}), Group({1, kLogOwn})),
             message({0, 5}, Group({1, 7}), Group({1, kLogOwn})),
             message({5, 0}, Group({1, kLogOwn}), Group({1, 8}))});
    EXPECT_EQ((std::vector<MessageID>{{0, 5}, {1, 0}, {3, 0}}), idsOf(*pLog)) << "sorted by id";
    pLog->terminate();
}

TEST_F(ChatLogTest, AMergeThatAddsAndReplacesSendsAppendThenRefresh)
{
    const auto pLog = jqv::chat::GroupChatLog::create(Group({32, 4}), m_pBox, nullptr, false);
    deliver({message({1, 0}, Group({1, 7}), Group({32, 4}), 10)});
    listen(*pLog);
    const auto pHeld = pLog->getChatLogElement(0)->message;
    // One merge does both: 1.0 is held already and comes back with time 11 in place of 10, while
    // 2.0 is new.
    deliver(
        {message({1, 0}, Group({1, 7}), Group({32, 4}), 11), message({2, 0}, Group({1, 7}), Group({32, 4}))});
    EXPECT_EQ((std::vector<ChatLog::Event>{ChatLog::kEvent_Append, ChatLog::kEvent_Refresh}), m_events);
    EXPECT_EQ(2U, pLog->getDataCount());
    deliver({message({9, 0}, Group({1, 7}), Group({32, 5}))});
    EXPECT_EQ(2U, m_events.size()) << "another group's message does not belong";
    pLog->terminate();
}

TEST_F(ChatLogTest, AnUnknownChangeIsReportedAndIgnored)
{
    const auto pLog = jqv::chat::GroupChatLog::create(Group({32, 4}), m_pBox, nullptr, false);
    // The address would fit the log; it is the change number 7 that it doesn't know, so nothing is
    // added.
    EXPECT_EQ(ChatLog::kAddNothing, pLog->addMessage({message({1, 0}, Group(), Group({32, 4})), 7}));
    EXPECT_TRUE(pLog->isEmpty());
    pLog->terminate();
}

TEST_F(ChatLogTest, TheSummaryHoldsEveryDirectMessageAndTheTeamLogOnlyAllZeroOnesOutsideAMatch)
{
    const auto pSummary = jqv::chat::DirectChatSummaryLog::create(m_pBox, nullptr, false);
    const auto pTeam = jqv::chat::TeamChatLog::create(m_pBox, nullptr);
    EXPECT_EQ(Group(), pTeam->getGroup());
    // The own user 5 sends 1.0 and receives 2.0, so both are direct. 3.0 goes to 9.1, which is
    // neither a direct nor an all-zero address, and ends in neither log; 4.0 has the all-zero
    // address the team log is left with outside a match.
    deliver({message({1, 0}, Group({1, kLogOwn}), Group({1, 7})),
             message({2, 0}, Group({1, 8}), Group({1, kLogOwn})),
             message({3, 0}, Group({1, 8}), Group({9, 1})), message({4, 0}, Group({1, 8}), Group())});
    EXPECT_EQ((std::vector<MessageID>{{1, 0}, {2, 0}}), idsOf(*pSummary));
    EXPECT_EQ((std::vector<MessageID>{{4, 0}}), idsOf(*pTeam));
    pSummary->terminate();
    pTeam->terminate();
}

TEST_F(ChatLogTest, AWorldIntervalOfZeroUsesTheBaseInterval)
{
    // The third argument is the interval, and 0 falls back to 500. The check interval stays below
    // the update interval in both cases, 500 and 7000.
    const auto pZero = jqv::chat::WorldChatLog::create(m_pBox, nullptr, 0, 60000);
    EXPECT_EQ(500U, pZero->getUpdateInterval());
    EXPECT_LT(pZero->getCheckInterval(), 500U);
    const auto pSet = jqv::chat::WorldChatLog::create(m_pBox, nullptr, 7000, 60000);
    EXPECT_EQ(7000U, pSet->getUpdateInterval());
    EXPECT_LT(pSet->getCheckInterval(), 7000U);
    pZero->terminate();
    pSet->terminate();
}

TEST_F(ChatLogTest, ATriggerWithoutNowRenewsTheChecksButKeepsTheWaitingPoll)
{
    const auto pLog = jqv::chat::GroupChatLog::create(Group({32, 4}), m_pBox, nullptr, false);
    EXPECT_TRUE(pLog->isCheckScheduled());
    // Five checks are granted and the scheduled poll has already taken one, which leaves 4.
    EXPECT_EQ(4, pLog->getChecksLeft());
    m_harness.step(10);
    pLog->receiveChatMessageFromGmsv(Group({32, 4}), 7, "", "");
    EXPECT_EQ(5, pLog->getChecksLeft()) << "the waiting poll is not moved, so no check is used";
    pLog->receiveChatMessageFromGmsv(Group({32, 5}), 7, "", "");
    EXPECT_EQ(5, pLog->getChecksLeft());
    pLog->terminate();
}

// A group log's conversation whose message history answers come one after another through the
// real requester, filed by the box and heard by the log.
class ChatLogAnswerTest : public ::testing::Test {
protected:
    ChatLogAnswerTest()
    {
        m_web.setHandler([this](const chattest::ChatWebFake::Request&) -> chattest::ChatWebFake::Answer {
            std::string body = "[]";
            if (!m_answers.empty()) {
                body = m_answers.front();
                m_answers.pop_front();
            }
            return {200, "[" + chattest::ChatWebFake::item(body) + "]"};
        });
    }
    ~ChatLogAnswerTest() override { m_pRequester->terminate(); }

    // Queues the answer, asks the box and steps until the box reports the update, at most 120
    // steps, so the caller can read the logs right after. The handler holds a reference to a local
    // variable and must be taken off before the return.
    void fetch(ChatMessageBox& box, const std::string& answer, const Group& asked = Group({32, 4}))
    {
        m_answers.push_back(answer);
        bool answered = false;
        box.addEventHandler(ChatMessageBox::kEvent_AfterUpdateMessage, &m_owner,
                            [&answered](const ChatMessageBox::EventParam&) { answered = true; });
        box.requestMessage(asked, Range());
        EXPECT_TRUE(m_harness.runUntil([&answered] { return answered; }, 120));
        box.removeEventHandler(ChatMessageBox::kEvent_AfterUpdateMessage, &m_owner);
    }

    // Each element as its address and its text, or "stamp".
    static std::vector<std::string> shown(ChatLog& log)
    {
        std::vector<std::string> rows;
        for (std::uint32_t i = 0; i < log.getDataCount(); ++i) {
            const auto& pMessage = log.getChatLogElement(i)->message;
            const auto* pNormal = dynamic_cast<const NormalMessageOne*>(pMessage.get());
            rows.push_back(pMessage->to.toString() + ":" + (pNormal ? pNormal->text : "stamp"));
        }
        return rows;
    }

    // A listener's owner, as the views are.
    class Owner : public engine::Ref {
    public:
        Owner() = default;
        ~Owner() override = default;
    };

    engine::testing::Harness m_harness;
    chattest::ChatWebFake m_web{m_harness};
    std::shared_ptr<jqv::chat::ChatWebApiRequester> m_pRequester =
        jqv::chat::ChatWebApiRequester::create(kLogOwn, 20);
    std::deque<std::string> m_answers;
    Owner m_owner;
};

// The id is 1.0 every time, so two of these are copies of one message and can differ by address,
// time, sender or body. An empty to leaves the field out altogether, which shows up as the
// all-zero address. The body goes in as raw JSON.
std::string posted(const std::string& to, const std::string& time, const std::string& body,
                   const std::string& from = "1.7")
{
    return R"({"id":"1.0","from":")" + from + R"(",)" + (to.empty() ? "" : R"("to":")" + to + R"(",)") +
           R"("time":")" + time + R"(","body":)" + body + "}";
}

// The text is put between the quotes unescaped, so it must already be valid inside a JSON string.
std::string said(const std::string& text)
{
    return R"({"type":"message","text":")" + text + R"("})";
}

TEST_F(ChatLogAnswerTest, AnUpdateReplacesTheMessageOfItsOwnAddressOnly)
{
    const std::string both = "[" + posted("", "1", said("a")) + "," + posted("32.4", "1", said("b")) + "]";
    const struct {
        const char* name;
        std::string first;
        std::string second;
        std::vector<std::string> shown;
    } cases[] = {
        {"the group's copy updated later",
         both,
         "[" + posted("32.4", "2", said("b2")) + "]",
         {":a", "32.4:b2"}},
        {"the all-zero copy updated later", both, "[" + posted("", "2", said("a2")) + "]", {":a2", "32.4:b"}},
        {"the group's copy replaced by a stamp posted to 32.4.0.9",
         both,
         "[" + posted("32.4.0.9", "2", R"({"type":"stamp","id":3})") + "]",
         {":a", "32.4:stamp"}},
        {"the group's copy updated in the same answer",
         "[" + posted("", "1", said("a")) + "," + posted("32.4", "1", said("b")) + "," +
             posted("32.4", "2", said("b2")) + "]",
         "[]",
         {":a", "32.4:b2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pBox = ChatMessageBox::create(kLogOwn, m_pRequester);
        const auto pLog = jqv::chat::GroupChatLog::create(Group({32, 4}), pBox, nullptr, false);
        fetch(*pBox, c.first);
        fetch(*pBox, c.second);
        EXPECT_EQ(c.shown, shown(*pLog));
        pLog->terminate();
    }
}

TEST_F(ChatLogAnswerTest, AnUpdateFromAnotherSenderMovesTheMessageToThatConversation)
{
    const auto pBox = ChatMessageBox::create(kLogOwn, m_pRequester);
    const auto pFirst = jqv::chat::DirectChatLog::create(7, pBox, nullptr, false);
    const auto pSecond = jqv::chat::DirectChatLog::create(8, pBox, nullptr, false);
    fetch(*pBox, "[" + posted("1.5", "1", said("hi")) + "]", Group({1, kLogOwn}));
    ASSERT_EQ((std::vector<std::string>{"1.5:hi"}), shown(*pFirst));
    // Read first, so that an unread mark after the next answer could come only from the move.
    pFirst->readAllMessage();
    std::vector<ChatLog::Event> heard;
    for (auto event : {ChatLog::kEvent_Refresh, ChatLog::kEvent_Append}) {
        pFirst->addEventListener(event, this, [&heard, event](std::nullptr_t) { heard.push_back(event); });
    }

    // The same id comes back with time 2 and sender 8 in place of 7: the first log loses the
    // message and sends one Refresh without an Append, and the second log gains it.
    fetch(*pBox, "[" + posted("1.5", "2", said("hi"), "1.8") + "]", Group({1, kLogOwn}));
    EXPECT_TRUE(shown(*pFirst).empty());
    EXPECT_EQ((std::vector<ChatLog::Event>{ChatLog::kEvent_Refresh}), heard);
    EXPECT_FALSE(pFirst->hasUnreadMessage()) << "nothing new to read";
    EXPECT_EQ((std::vector<std::string>{"1.5:hi"}), shown(*pSecond));
    // The listeners write to heard, a local of this test, so they are removed before it goes.
    pFirst->removeEventListener(ChatLog::kEvent_Refresh, this);
    pFirst->removeEventListener(ChatLog::kEvent_Append, this);
    pFirst->terminate();
    pSecond->terminate();
}

} // namespace
