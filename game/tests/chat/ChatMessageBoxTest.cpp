/*
 * Checks the message store from the inside out: the container tree that files messages by address,
 * the box that files whole answers and reports them through two events, and the dialog answers
 * with their request ids and time limit. The container tests need no harness. The box tests record
 * each event they hear and compare order and content. The dialog tests send through a server
 * double, or stay logged out, and step frames to let time pass. Responses are handed straight to
 * the box by request id, so the tests decide when and in what order they arrive.
 */
#include "chat/ChatMessageBox.h"

#include "base/json11/Json.h"
#include "chat/DialogMessageOne.h"
#include "chat/NormalMessageOne.h"
#include "chat/StampMessageOne.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::chat::ChatMessageBox;
using jqv::chat::DialogMessageOne;
using jqv::chat::Group;
using jqv::chat::MessageID;
using jqv::chat::MessageOne;
using jqv::chat::NormalMessageOne;
using jqv::chat::Range;
using Container = ChatMessageBox::MessageContainer;

// The character the box is created for: a dialog from {1, 5} counts as the player's own, one from
// {1, 6} does not.
constexpr std::uint64_t kOwn = 5;
constexpr std::uint32_t kPostDialogAnswer = 0xbaa19057;

// The sender is {1, 9}, which is not kOwn, so nothing built here is the player's own. Two calls
// with the same id and no explicit time give equal times, which the container takes for copies.
std::shared_ptr<MessageOne> normal(MessageID id, Group to, std::uint64_t time = 1,
                                   const std::string& text = "t")
{
    return std::make_shared<NormalMessageOne>(id, Group({1, 9}), to, time, text);
}

std::shared_ptr<DialogMessageOne> dialog(const std::string& json)
{
    std::string error;
    return std::make_shared<DialogMessageOne>(json11::Json::parse(json, error));
}

// Keeps the order of the input, so a comparison with a literal list checks the sequence as well as
// the content.
std::vector<MessageID> idsOf(const std::vector<std::shared_ptr<MessageOne>>& messages)
{
    std::vector<MessageID> ids;
    ids.reserve(messages.size());
    for (const auto& pMessage : messages) {
        ids.push_back(pMessage->id);
    }
    return ids;
}

// A listener's owner, as the logs and views are.
class Owner : public engine::Ref {
public:
    Owner() = default;
    ~Owner() override = default;
};

// Records what both events of one box deliver, in the order of the calls.
class ChatMessageBoxTest : public ::testing::Test {
protected:
    ChatMessageBoxTest()
    {
        // Both events share one owner, and each lambda copies its own event value, so a record
        // tells which of the two registrations was called.
        for (auto event : {ChatMessageBox::kEvent_UpdateMessage, ChatMessageBox::kEvent_AfterUpdateMessage}) {
            m_pBox->addEventHandler(event, &m_owner, [this, event](const ChatMessageBox::EventParam& param) {
                m_events.push_back({event, param});
            });
        }
    }

    struct Heard {
        ChatMessageBox::Event event;
        ChatMessageBox::EventParam param;
    };

    // Declared before the box, so it is constructed first and destroyed last.
    engine::testing::Harness m_harness;
    std::shared_ptr<ChatMessageBox> m_pBox = ChatMessageBox::create(kOwn, nullptr);
    Owner m_owner;
    std::vector<Heard> m_events;
};

TEST(MessageContainerTest, MessagesOfOneAddressStayInIdOrder)
{
    Container root(Group::Param::Root);
    // The ids come in shuffled, and (5, 1) comes before (5, 0), so the second number has to decide
    // when the first is equal.
    for (MessageID id :
         {MessageID(5, 1), MessageID(3, 0), MessageID(5, 0), MessageID(9, 0), MessageID(1, 0)}) {
        EXPECT_EQ(Container::kAdded, root.addMessage(normal(id, Group({9, 77}))));
    }
    std::vector<std::shared_ptr<MessageOne>> held;
    root.getMessage(held, Group({9, 77}));
    EXPECT_EQ((std::vector<MessageID>{{1, 0}, {3, 0}, {5, 0}, {5, 1}, {9, 0}}), idsOf(held));
}

TEST(MessageContainerTest, ACopyIsUnchangedAnotherTimeMergesAnotherKindReplaces)
{
    Container root(Group::Param::Root);
    const auto pHeld = normal(MessageID(2, 0), Group({32, 4}), 10, "first");
    EXPECT_EQ(Container::kAdded, root.addMessage(pHeld));
    // The id and the time 10 match the held message, so the different text "other" does not count
    // as a change.
    EXPECT_EQ(Container::kUnchanged, root.addMessage(normal(MessageID(2, 0), Group({32, 4}), 10, "other")));
    // Time 11 against 10 makes it an update. The held object takes over the new content instead of
    // being swapped, so whoever keeps pHeld sees "second".
    EXPECT_EQ(Container::kUpdated, root.addMessage(normal(MessageID(2, 0), Group({32, 4}), 11, "second")));
    std::vector<std::shared_ptr<MessageOne>> held;
    root.getMessage(held, Group({32, 4}));
    ASSERT_EQ(1U, held.size());
    EXPECT_EQ(pHeld, held[0]);
    EXPECT_EQ("second", static_cast<NormalMessageOne&>(*pHeld).text);
    EXPECT_TRUE(pHeld->updated);

    std::string error;
    // The stamp repeats id 2.0 and time 11, the values now held, so only the kind of message
    // differs. In that case the new object takes the place of the old one, and pHeld is no longer
    // in the container.
    const auto pStamp = std::make_shared<jqv::chat::StampMessageOne>(
        json11::Json::parse(R"({"id":"2.0","to":"32.4","time":"11","body":{"id":3}})", error));
    EXPECT_EQ(Container::kUpdated, root.addMessage(pStamp));
    held.clear();
    root.getMessage(held, Group({32, 4}));
    ASSERT_EQ(1U, held.size());
    EXPECT_EQ(pStamp, held[0]);
}

TEST(MessageContainerTest, CollectingGoesAlongTheAddressAndBelowIt)
{
    Container root(Group::Param::Root);
    // An address starting with 0 is filed at the root, so this message turns up in each collection
    // below, even for an address that has no branch.
    root.addMessage(normal(MessageID(1, 0), Group({0, 5})));
    root.addMessage(normal(MessageID(2, 0), Group({9})));
    root.addMessage(normal(MessageID(3, 0), Group({9, 77})));
    root.addMessage(normal(MessageID(4, 0), Group({9, 78})));
    root.addMessage(normal(MessageID(5, 0), Group({9, 77, 1})));
    root.addMessage(normal(MessageID(6, 0), Group({8, 77})));

    struct Case {
        Group group;
        std::vector<MessageID> ids;
    };
    // For {9, 77} the way leads from the root (1) through 9 (2) to 77 (3) and on to what lies
    // below it (5), while the sibling 78 (4) and the branch 8 (6) stay out. For {8, 1} the only
    // message under 8 belongs to 77, so just the root's is left.
    const Case cases[] = {
        {Group({9, 77}), {{1, 0}, {2, 0}, {3, 0}, {5, 0}}},
        {Group({8, 1}), {{1, 0}}},
        {Group({200}), {{1, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<MessageOne>> held;
        root.getMessage(held, c.group);
        EXPECT_EQ(c.ids, idsOf(held)) << c.group.toString();
    }
    std::vector<std::shared_ptr<MessageOne>> below9;
    root.getMessage(below9, Group({9}));
    EXPECT_EQ(5U, below9.size()) << "the root's, 9's and all three below 9";
    // Only the messages along the path have their places checked; the order among the three below
    // 9 is left open.
    EXPECT_EQ(MessageID(1, 0), below9[0]->id);
    EXPECT_EQ(MessageID(2, 0), below9[1]->id);
}

TEST_F(ChatMessageBoxTest, AHistoryAnswerIsFiledAndHeardByModelsThenViews)
{
    std::vector<std::shared_ptr<MessageOne>> answer{normal(MessageID(1, 0), Group({9, 3})),
                                                    normal(MessageID(2, 0), Group({9, 3}))};
    m_pBox->onRequestShow(Group({9, 3}), Range(100, 0), answer);
    // Message 1 repeats its time 1 and is unchanged, while message 2 comes with time 7 instead of
    // 1. The second answer therefore lists one message, though it still sends two events, which
    // makes four in all.
    std::vector<std::shared_ptr<MessageOne>> again{normal(MessageID(1, 0), Group({9, 3})),
                                                   normal(MessageID(2, 0), Group({9, 3}), 7)};
    m_pBox->onRequestShow(Group({9, 3}), Range(100, 0), again);

    ASSERT_EQ(4U, m_events.size());
    EXPECT_EQ(ChatMessageBox::kEvent_UpdateMessage, m_events[0].event);
    EXPECT_EQ(ChatMessageBox::kEvent_AfterUpdateMessage, m_events[1].event);
    ASSERT_EQ(2U, m_events[0].param.messages.size());
    // A change of 0 stands for a newly added message, and 1 for an updated one.
    EXPECT_EQ(0, m_events[0].param.messages[1].change);
    EXPECT_EQ(Group({9, 3}), m_events[1].param.group);
    // A second bound of 0 prints as nothing, so the range reads as open at that end.
    EXPECT_EQ("100 to ", m_events[1].param.range.toString());
    ASSERT_EQ(1U, m_events[2].param.messages.size()) << "the unchanged copy is not listed";
    EXPECT_EQ(1, m_events[2].param.messages[0].change);
    EXPECT_EQ(MessageID(2, 0), m_events[2].param.messages[0].message->id);
}

TEST_F(ChatMessageBoxTest, AnEmptyAnswerStillSendsBothEvents)
{
    // With nothing to file the events still go out, so a listener can tell an empty answer from
    // one that has not come yet.
    std::vector<std::shared_ptr<MessageOne>> none;
    m_pBox->onRequestShow(Group({1, 2}), Range(), none);
    ASSERT_EQ(2U, m_events.size());
    EXPECT_TRUE(m_events[0].param.messages.empty());
}

TEST_F(ChatMessageBoxTest, ThePlayersOwnDialogIsFiledAsItsTitle)
{
    // The first dialog comes from 1.5, the player, and is turned into a normal message that keeps
    // sender, time and title but no candidates. The second comes from 1.6 and stays a dialog.
    std::vector<std::shared_ptr<MessageOne>> answer{
        dialog(
            R"({"id":"4.1","from":"1.5","to":"32.2","time":"9","body":{"title":"Pick one","candidates":["a"]}})"),
        dialog(R"({"id":"4.2","from":"1.6","to":"32.2","time":"9","body":{"title":"Theirs"}})")};
    m_pBox->onRequestShow(Group({32, 2}), Range(), answer);
    const auto held = m_pBox->getMessage(Group({32, 2}));
    ASSERT_EQ(2U, held.size());
    const auto* pOwn = dynamic_cast<const NormalMessageOne*>(held[0].get());
    ASSERT_NE(nullptr, pOwn);
    EXPECT_EQ("Pick one", pOwn->text);
    EXPECT_EQ(Group({1, 5}), pOwn->from);
    EXPECT_EQ(9U, pOwn->time);
    EXPECT_NE(nullptr, dynamic_cast<const DialogMessageOne*>(held[1].get()));
}

TEST_F(ChatMessageBoxTest, ARemovedListenerHearsNothingMore)
{
    // Removal works per event: the same owner stays registered for the other one and goes on
    // hearing it.
    m_pBox->removeEventHandler(ChatMessageBox::kEvent_UpdateMessage, &m_owner);
    m_pBox->addMessage(normal(MessageID(1, 0), Group({8, 5})));
    ASSERT_EQ(1U, m_events.size());
    EXPECT_EQ(ChatMessageBox::kEvent_AfterUpdateMessage, m_events[0].event);
    EXPECT_EQ(Group({8, 5}), m_events[0].param.group);
    // A single added message belongs to no requested range, so the event carries an invalid one,
    // with the message's address as its group.
    EXPECT_FALSE(m_events[0].param.range.isValid());
}

// The server double starts logged out, so a test chooses by calling login() whether an answer can
// be sent at all.
class DialogAnswerTest : public ::testing::Test {
protected:
    engine::testing::Harness m_harness;
    testkit::LoggedInGame m_server{m_harness};
    std::shared_ptr<ChatMessageBox> m_pBox = ChatMessageBox::create(kOwn, nullptr);
    // The numbers exceed 32 bits so that their halves can be told apart: 8589934594 is 2 * 2^32 +
    // 2, 4294967301 is 2^32 + 5, and 12884901892 is 3 * 2^32 + 4.
    std::shared_ptr<DialogMessageOne> m_pDialog =
        dialog(R"({"id":"8589934594.4294967301","body":{"id":"12884901892","candidates":["a","b","c"]}})");
    std::vector<std::uint32_t> m_answered;
    // Stores the state as it is during the call, which proves that the dialog is updated before
    // its caller is told.
    ChatMessageBox::AnswerCallback m_callback = [this](std::shared_ptr<DialogMessageOne>& pMessage) {
        m_answered.push_back(pMessage->requestState);
    };
};

TEST_F(DialogAnswerTest, TheChoiceIsSentWithTheDialogAndMessageIdsAndAnsweredByItsRequestId)
{
    m_server.login();
    m_pBox->sendDialogAnswer(m_pDialog, 2, m_callback);
    EXPECT_EQ(DialogMessageOne::kRequestSending, m_pDialog->requestState);
    EXPECT_EQ(1U, m_pDialog->requestId);
    ASSERT_TRUE(m_server.awaitSent(kPostDialogAnswer, 1));
    testkit::GameProcedureReader sent = m_server.sent(kPostDialogAnswer)[0];
    // The order on the wire is the request id, the dialog id as 3 and 4 with the upper word first,
    // the message id's first number as 2 and 2, the lower word of its second number, and the
    // choice as a JSON array.
    EXPECT_EQ(1U, sent.u32());
    EXPECT_EQ(3U, sent.u32());
    EXPECT_EQ(4U, sent.u32());
    EXPECT_EQ(2U, sent.u32());
    EXPECT_EQ(2U, sent.u32());
    EXPECT_EQ(5U, sent.u32()) << "the lower word of the message number";
    EXPECT_EQ("[2]", sent.text());
    EXPECT_TRUE(sent.atEnd());

    m_pBox->C_GMCL_POST_DIALOG_ANSWER_Response(7, 0);
    EXPECT_TRUE(m_answered.empty()) << "an unknown id is ignored";
    // A result other than 0 is a refusal. It also ends the request, so the same dialog can be
    // answered again below.
    m_pBox->C_GMCL_POST_DIALOG_ANSWER_Response(1, 3);
    EXPECT_EQ(std::vector<std::uint32_t>{DialogMessageOne::kRequestRefused}, m_answered);
    EXPECT_EQ(0U, m_pBox->getPendingAnswerCount());

    m_pBox->sendDialogAnswer(m_pDialog, 0, m_callback);
    // The id moves on to 2 instead of reusing 1, so a late response to the first request cannot be
    // taken for this one.
    EXPECT_EQ(2U, m_pDialog->requestId);
    m_pBox->C_GMCL_POST_DIALOG_ANSWER_Response(2, 0);
    EXPECT_EQ(DialogMessageOne::kRequestAnswered, m_pDialog->requestState);
}

TEST_F(DialogAnswerTest, OneAnswerIsInFlightPerDialogAndAnUnansweredOneEndsAfterFifteenSeconds)
{
    m_server.login();
    m_pBox->sendDialogAnswer(m_pDialog, 0, m_callback);
    // The second choice is dropped while the first is under way: the count stays at 1, and the
    // last check finds a single answer sent.
    m_pBox->sendDialogAnswer(m_pDialog, 1, m_callback);
    EXPECT_EQ(1U, m_pBox->getPendingAnswerCount());

    // At 60 frames a second these 840 frames are 14 seconds; the 61 frames that follow make 901,
    // just past the limit at 900.
    m_harness.step(60 * 14);
    EXPECT_TRUE(m_answered.empty());
    m_harness.step(61);
    EXPECT_EQ(std::vector<std::uint32_t>{DialogMessageOne::kRequestNotAccepted}, m_answered);
    EXPECT_EQ(0U, m_pBox->getPendingAnswerCount());
    m_pBox->C_GMCL_POST_DIALOG_ANSWER_Response(1, 0);
    EXPECT_EQ(1U, m_answered.size()) << "a late answer finds nothing";
    ASSERT_TRUE(m_server.awaitSent(kPostDialogAnswer, 1));
    EXPECT_EQ(1U, m_server.sent(kPostDialogAnswer).size());
}

TEST_F(DialogAnswerTest, WithoutAConnectionTheAnswerFailsOnTheNextFrame)
{
    m_pBox->sendDialogAnswer(m_pDialog, 0, m_callback);
    EXPECT_TRUE(m_answered.empty()) << "never inside the call";
    // The failure waits for a frame, so a caller can finish its own work after sendDialogAnswer
    // before its callback runs.
    m_harness.step();
    EXPECT_EQ(std::vector<std::uint32_t>{DialogMessageOne::kRequestNotAccepted}, m_answered);
}

} // namespace
