/*
 * Checks when, and in what order, an engine hands posted messages to their receiving tasks. The
 * fixture runs the engine on a manual clock with one recording task under id 500; a test posts
 * messages with a delay, moves time with pump and compares the types the task noted. An update
 * dispatches by the time the previous one left behind, so a delay of 50 takes a pump of 50 and
 * then one more before the message shows. The later tests post from a second thread and let two
 * tasks answer each other.
 */
#include "corelib/message/MessageDispatcher.h"
#include "corelib/message/Message.h"
#include "corelib/tests/support/EngineFixture.h"
#include "corelib/tests/support/RecordingTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace {

using tavol::Message;
using tavol::SmartPtr;
using tavol::testing::RecordingTask;

class MessageDispatcherTest : public ::testing::Test, protected tavol::testing::EngineFixture {
protected:
    MessageDispatcherTest() : EngineFixture(Clock::Manual) {}

    void SetUp() override
    {
        m_receiver = new RecordingTask();
        // Each update uses up one prepared result and the task finishes when none is left, so a
        // thousand keep it alive through a test's pumps.
        m_receiver->executeResults.assign(1000, 0);
        ASSERT_TRUE(engine().add(500, m_receiver, 0));
        // The task settles in during these two updates; clearing its calls and the log afterwards
        // leaves a test only what it causes itself.
        pump(1);
        pump(1);
        m_receiver->calls.clear();
        takeLog();
    }

    void TearDown() override { m_receiver.destroy(); }

    // A failed assertion returns from this helper alone: the test is marked as failed, but its
    // body goes on.
    void post(unsigned int delay, int type, int receiver = 500)
    {
        ASSERT_TRUE(engine().dispatchMsg(delay, SmartPtr<Message>(new Message(0, receiver, type))));
    }

    std::vector<int> receivedTypes()
    {
        std::vector<int> types;
        for (const SmartPtr<Message>& message : m_receiver->messages) {
            types.push_back(message->getType());
        }
        return types;
    }

    SmartPtr<RecordingTask> m_receiver;
};

TEST_F(MessageDispatcherTest, DelayZeroMessagesArriveInPostingOrderInTheNextUpdate)
{
    post(0, 1);
    post(0, 2);
    post(0, 3);
    EXPECT_TRUE(m_receiver->messages.empty());
    // A message due exactly now counts as due, so an update that moves the clock by nothing still
    // delivers all three.
    engine().update(0);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{1, 2, 3}));
    // SetUp emptied the calls, so this shows that messages are handed over ahead of anything else
    // the receiver records in the update.
    EXPECT_EQ(m_receiver->calls.front(), "message1");
}

TEST_F(MessageDispatcherTest, DueTimeOrdersDeliveryAndNothingComesEarly)
{
    const long long posted = engine().getTimer()->getTime();
    post(100, 100);
    post(50, 50);
    // With T as the posting time, this update dispatches at T and leaves T+50, the next delivers
    // type 50 and leaves T+51, the pump of 49 dispatches at T+51 and leaves T+100, and only the
    // last one finds type 100 due.
    pump(50);
    EXPECT_TRUE(m_receiver->messages.empty());
    pump(1);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{50}));
    pump(49);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{50}));
    pump(1);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{50, 100}));
    EXPECT_EQ(m_receiver->messages[1]->getDueTime(), posted + 100);
}

// Messages posted due no earlier than all before them and ones that come out of that order mix
// freely; delivery follows due times, and posting order among equal ones.
TEST_F(MessageDispatcherTest, MixedDelaysArriveByDueTimeThenPostingOrder)
{
    post(10, 1);
    post(10, 2);
    post(0, 3);
    post(20, 4);
    post(20, 5);
    post(5, 6);
    post(10, 7);
    // Each update dispatches by the time its previous pass left on the timer.
    pump(5);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{3}));
    // The clock now stands 5 past the posting time, so type 6 is due although it was posted after
    // the messages with delay 10.
    pump(0);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{3, 6}));
    // This update still dispatches at 5 and finds nothing new; it leaves the clock at 35, where
    // the next one delivers the three due at 10 and then the two due at 20.
    pump(30);
    pump(0);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{3, 6, 1, 2, 7, 4, 5}));
}

TEST_F(MessageDispatcherTest, MessagePostedAheadOfWaitingOnesOvertakesThem)
{
    post(0, 1);
    post(30, 2);
    post(30, 3);
    pump(1);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{1}));
    // The clock has moved by 1, so type 4 is due at 1 and type 5 at 31, on either side of types 2
    // and 3, which wait for 30.
    post(0, 4);
    post(30, 5);
    pump(1);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{1, 4}));
    EXPECT_EQ(engine().getMessageDispatcher()->getDelayedMessageCount(), 3u);
    pump(40);
    pump(0);
    EXPECT_EQ(receivedTypes(), (std::vector<int>{1, 4, 2, 3, 5}));
}

TEST_F(MessageDispatcherTest, MessageToAnUnknownTaskIsLoggedOnceAndDropped)
{
    SmartPtr<Message> message(new Message(0, 9999, Message::TYPE_NETWORK_SEND_DATA));
    engine().dispatchMsg(0, message);
    // One reference is the test's own and the other belongs to the waiting queue; the count falls
    // back to 1 once the message is dropped.
    EXPECT_EQ(message->getReferenceCount(), 2);
    pump(1);
    pump(1);
    const std::string log = takeLog();
    const std::string line = "] [INFO] [DISPATCH_DELAYED_MESSAGES] can't find receiver! messeage type[16]\n";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // The first and the last place of the line are the same, so it was logged once even though two
    // updates ran.
    EXPECT_EQ(log.find(line), log.rfind(line));
    EXPECT_EQ(message->getReferenceCount(), 1);
    EXPECT_TRUE(m_receiver->messages.empty());
}

TEST_F(MessageDispatcherTest, DropLineIsFilteredByTheLoggingThreshold)
{
    // The drop line is logged at INFO, which lies below this threshold.
    logging()->setThreshold(tavol::LoggingService::WARN);
    post(0, 16, 9999);
    pump(1);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(MessageDispatcherTest, MessageForATaskThatFinishedBeforeItWasDueIsDropped)
{
    post(10, 7);
    // Without prepared results the task ends within the next two updates, while the message due at
    // 10 is still waiting.
    m_receiver->executeResults.clear();
    pump(1);
    pump(1);
    ASSERT_EQ(m_receiver->getTaskState(), tavol::Task::STATE_FINISHED);
    pump(10);
    pump(1);
    EXPECT_TRUE(m_receiver->messages.empty());
    EXPECT_NE(takeLog().find("can't find receiver! messeage type[7]\n"), std::string::npos);
}

TEST_F(MessageDispatcherTest, PostingNullRaisesNullPointerException)
{
    EXPECT_THROW(engine().dispatchMsg(0, SmartPtr<Message>()), tavol::NullPointerException);
}

TEST_F(MessageDispatcherTest, PostsFromAnotherThreadArriveInPostingOrder)
{
    std::thread poster([&] {
        for (int type = 1; type <= 100; ++type) {
            post(0, type);
        }
    });
    // Joining before the pump means that all hundred messages are queued when the update runs, so
    // a single one delivers them.
    poster.join();
    pump(1);
    std::vector<int> expected;
    for (int type = 1; type <= 100; ++type) {
        expected.push_back(type);
    }
    EXPECT_EQ(receivedTypes(), expected);
}

// A poster stamps each message from the scheduler's time while the pumping thread moves that time
// on: every message arrives once, none before it is due, in the order of its due time.
TEST_F(MessageDispatcherTest, PostsWhileTheSchedulerPumpsAreStampedByItsTimeAndNoneArrivesEarly)
{
    constexpr int kPosts = 300;
    // Both lists are cleared together because the loop below pairs a call with its time by index.
    m_receiver->calls.clear();
    m_receiver->stepTimes.clear();
    std::atomic<bool> allPosted{false};
    std::thread poster([&] {
        for (int type = 1; type <= kPosts; ++type) {
            // Delays 0, 5 and 10 in turn: both the in-order run and the sorted set take messages.
            engine().dispatchMsg(static_cast<unsigned int>(type % 3) * 5,
                                 SmartPtr<Message>(new Message(0, 500, type)));
        }
        allPosted = true;
    });
    // Bounded: the receiver ends once its thousand prepared steps are spent, which a slow poster
    // on a busy machine would otherwise outlast.
    constexpr int kMostPumpsWhilePosting = 500;
    for (int step = 0; step < kMostPumpsWhilePosting && !allPosted; ++step) {
        pump(1);
    }
    poster.join();
    // The last post is due at most 10 after the current time; this pump brings the clock there and
    // the next one dispatches what is left.
    pump(10);
    pump(1);

    ASSERT_EQ(m_receiver->messages.size(), static_cast<std::size_t>(kPosts));
    // The scheduler's time at each message's handling.
    std::vector<long long> arrivals;
    for (std::size_t call = 0; call < m_receiver->calls.size(); ++call) {
        // A search from the end that may match only at position 0 is a test for the prefix, which
        // leaves out the receiver's other calls.
        if (m_receiver->calls[call].rfind("message", 0) == 0) {
            arrivals.push_back(m_receiver->stepTimes[call]);
        }
    }
    ASSERT_EQ(arrivals.size(), m_receiver->messages.size());
    // Types run from 1 to 300, so slot 0 stays unused and the type itself serves as the index.
    std::vector<bool> seen(kPosts + 1, false);
    long long lastDue = 0;
    for (std::size_t at = 0; at < m_receiver->messages.size(); ++at) {
        const SmartPtr<Message>& message = m_receiver->messages[at];
        EXPECT_FALSE(seen[static_cast<std::size_t>(message->getType())]) << message->getType();
        seen[static_cast<std::size_t>(message->getType())] = true;
        EXPECT_LE(message->getDueTime(), arrivals[at]) << message->getType();
        EXPECT_LE(lastDue, message->getDueTime()) << message->getType();
        lastDue = message->getDueTime();
    }
}

// Two tasks answering each other with delayed messages, as the demo program does.
class Responder : public RecordingTask {
public:
    Responder(int peer, unsigned int delay) : m_peer(peer), m_delay(delay) {}

    void onHandleMessage(const SmartPtr<Message>& message) override
    {
        RecordingTask::onHandleMessage(message);
        arrivals.push_back(getScheduler()->getTimer()->getTime());
        // Type 6 gets no answer, which ends the exchange after six messages.
        if (message->getType() < 6) {
            getScheduler()->dispatchMsg(
                m_delay, SmartPtr<Message>(new Message(getId(), m_peer, message->getType() + 1)));
        }
    }

    std::vector<long long> arrivals;

private:
    int m_peer;
    unsigned int m_delay;
};

TEST_F(MessageDispatcherTest, TwoTasksExchangeDelayedMessagesInOrder)
{
    SmartPtr<Responder> ping(new Responder(602, 0));
    SmartPtr<Responder> pong(new Responder(601, 100));
    ping->executeResults.assign(1000, 0);
    pong->executeResults.assign(1000, 0);
    engine().add(601, ping, 16);
    engine().add(602, pong, 16);
    const long long start = engine().getTimer()->getTime();
    engine().dispatchMsg(0, SmartPtr<Message>(new Message(0, 601, 1)));
    // Forty frames of 10 cover 400, well past the last arrival at 230. An answer with no delay
    // posted during an update waits for the next one, so pong hears 10 after ping, and its own
    // answer comes 100 after that.
    for (int frame = 0; frame < 40; ++frame) {
        pump(10);
    }
    // A message is handed over in the update after it falls due, before that update's clock step.
    EXPECT_EQ(ping->arrivals, (std::vector<long long>{start, start + 110, start + 220}));
    EXPECT_EQ(pong->arrivals, (std::vector<long long>{start + 10, start + 120, start + 230}));
}

} // namespace
