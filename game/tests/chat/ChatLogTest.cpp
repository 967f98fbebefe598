#include "chat/ChatLog.h"

#include "base/time/GameTimer.h"
#include "chat/DirectChatLog.h"
#include "chat/GroupChatLog.h"
#include "chat/NormalMessageOne.h"
#include "chat/PartyChatLog.h"
#include "chat/TeamChatLog.h"
#include "chat/WorldChatLog.h"
#include "chat/chatlog/DirectChatSummaryLog.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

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

    void deliver(std::vector<std::shared_ptr<MessageOne>> messages)
    {
        m_pBox->onRequestShow(Group(), Range(), messages);
    }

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
    const auto pLog = jqv::chat::DirectChatLog::create(7, m_pBox, nullptr, false);
    EXPECT_EQ((std::vector<MessageID>{{1, 0}, {3, 0}}), idsOf(*pLog));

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
    EXPECT_EQ(ChatLog::kAddNothing, pLog->addMessage({message({1, 0}, Group(), Group({32, 4})), 7}));
    EXPECT_TRUE(pLog->isEmpty());
    pLog->terminate();
}

TEST_F(ChatLogTest, TheSummaryHoldsEveryDirectMessageAndTheTeamLogOnlyAllZeroOnesOutsideAMatch)
{
    const auto pSummary = jqv::chat::DirectChatSummaryLog::create(m_pBox, nullptr, false);
    const auto pTeam = jqv::chat::TeamChatLog::create(m_pBox, nullptr);
    EXPECT_EQ(Group(), pTeam->getGroup());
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
    EXPECT_EQ(4, pLog->getChecksLeft());
    m_harness.step(10);
    pLog->receiveChatMessageFromGmsv(Group({32, 4}), 7, "", "");
    EXPECT_EQ(5, pLog->getChecksLeft()) << "the waiting poll is not moved, so no check is used";
    pLog->receiveChatMessageFromGmsv(Group({32, 5}), 7, "", "");
    EXPECT_EQ(5, pLog->getChecksLeft());
    pLog->terminate();
}

} // namespace
