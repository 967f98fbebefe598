/*
 * Checks a listener's life from listening through accepting to idle or ended, mostly with clients
 * of the same process. One fixture pumps both ends, so a test waits separately for the client to
 * establish, for the acceptance and for the accepted connection to establish. Closing a listener
 * ends its accepted connections before it goes idle and can listen again, while terminating ends
 * its task. Failure tests use an occupied port and an unknown host, and the stepped fixture runs a
 * scheduler by hand to see single accepts.
 */
#include "InProcessListener.h"

#include "corelib/net/LSClosing.h"
#include "corelib/net/LSIdle.h"
#include "corelib/net/LSListening.h"
#include "corelib/net/LSTerminate.h"
#include "corelib/net/ScopedAddressResolver.h"
#include "corelib/net/SocketObserver.h"
#include "corelib/net/TCPSocket.h"
#include "corelib/net/system/ServerSystemContract.h"
#include "testing/net/HostTableResolver.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using nettest::ConfigValues;
using nettest::InProcessListener;
using nettest::LoopbackFixture;
using nettest::quickValues;
using tavol::SmartPtr;

// Passed for connections on both sides, whose states have their own numbering; among the
// listener's states 4 is LSTerminate.
const int kListenerEstablished = 4;
const int kListenerIdle = 1;
const int kListenerListening = 2;

class ListenerLoopbackTest : public ::testing::Test {
protected:
    ListenerLoopbackTest() : m_server(m_fixture) {}

    // Done here and not in the constructor because a fatal assertion needs a function that returns
    // nothing.
    void SetUp() override { ASSERT_TRUE(m_server.start()); }

    bool pumpUntilAccepted(size_t count)
    {
        return m_fixture.pumpUntil([&] { return m_server.acceptedCount() >= count; });
    }

    // Must stay ahead of the server, which is constructed with a reference to it and has to be
    // destroyed first.
    LoopbackFixture m_fixture{quickValues()};
    InProcessListener m_server;
};

TEST_F(ListenerLoopbackTest, ServesAClientOfTheSameProcess)
{
    SmartPtr<tavol::Client> client = m_fixture.connect(m_server.port());
    ASSERT_TRUE(m_fixture.pumpUntilState(*client, kListenerEstablished));
    // The client can establish before the test sees the accepted side, so wait for the entry
    // before asking for index 0.
    ASSERT_TRUE(pumpUntilAccepted(1));
    SmartPtr<tavol::Connection> accepted = m_server.accepted(0);
    ASSERT_TRUE(m_fixture.pumpUntilState(*accepted, kListenerEstablished));

    EXPECT_TRUE(accepted->isAccepted());
    // An accepted connection carries its listener's id for as long as it belongs to it.
    EXPECT_EQ(m_server.listener().getId(), accepted->getListenerId());
    EXPECT_EQ(0x7f000001u, accepted->getAddress());
    EXPECT_NE(nullptr, dynamic_cast<System::ServerSystemContract*>(accepted->getContract("System")));
    EXPECT_EQ(1u, m_server.listener().getConnectionCount());
    EXPECT_EQ(1, m_server.counts().listened.load());
    EXPECT_EQ(1, m_server.counts().accepted.load());

    // The server's System receiver answers, and measures from the pings too.
    ASSERT_TRUE(m_fixture.pumpUntil([&] {
        return client->getRoundTripStatistics().getWritePosition() >= 2 &&
               accepted->getRoundTripStatistics().getWritePosition() >= 2;
    }));
    const std::string listenerId = std::to_string(m_server.listener().getId());
    const std::string port = std::to_string(m_server.port());
    // The number in brackets is the address in host order: 2130706433 is 0x7f000001, or 127.0.0.1.
    EXPECT_TRUE(m_fixture.engine().log().contains("[INFO] [LISTEN] succeeded. [" + listenerId +
                                                  "], address[127.0.0.1(2130706433)], port[" + port + "]\n"));
    // The client's own port is chosen by the system, so the expected text stops before it.
    EXPECT_TRUE(m_fixture.engine().log().contains("[INFO] [ACCEPT] succeeded. [" + listenerId +
                                                  "], address[2130706433], port["));
}

TEST_F(ListenerLoopbackTest, StartListenWhileListeningChangesNothing)
{
    const uint16_t port = m_server.port();
    // A listener that already listens answers true and ignores the new address and port.
    EXPECT_TRUE(m_server.listener().startListen("10.0.0.1", 1));
    EXPECT_TRUE(m_server.listener().startListen());
    // Pumps for a fixed 50 milliseconds, giving a wrongly started second listen time to show.
    m_fixture.pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(m_server.listener().isListening());
    EXPECT_EQ(port, m_server.port());
    EXPECT_EQ("127.0.0.1", m_server.listener().getAddress());
    EXPECT_EQ(1, m_server.counts().listened.load());
}

TEST_F(ListenerLoopbackTest, CloseTerminatesEveryAcceptedConnectionBeforeGoingIdle)
{
    std::vector<SmartPtr<tavol::Client>> clients;
    clients.reserve(3);
    for (int i = 0; i < 3; ++i) {
        clients.push_back(m_fixture.connect(m_server.port()));
    }
    for (auto& client : clients) {
        ASSERT_TRUE(m_fixture.pumpUntilState(*client, kListenerEstablished));
    }
    ASSERT_TRUE(pumpUntilAccepted(3));
    // Both ends have to be established before the close, so that it meets three live connections.
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_fixture.pumpUntilState(*m_server.accepted(i), kListenerEstablished));
    }

    EXPECT_TRUE(m_server.listener().close());
    ASSERT_TRUE(m_server.pumpUntilListenerState(kListenerIdle));
    EXPECT_EQ(0u, m_server.listener().getConnectionCount());
    for (size_t i = 0; i < 3; ++i) {
        // The factory's list still holds the connections, which is why their end can be checked
        // after the listener has let them go.
        EXPECT_TRUE(m_server.accepted(i)->isFinished());
    }
    EXPECT_EQ(1, m_server.counts().closedListener.load());
    for (auto& client : clients) {
        EXPECT_TRUE(m_fixture.pumpUntilEnded(*client));
    }
    // One for each of the three clients, which end because the accepted side terminates them.
    EXPECT_EQ(3, m_fixture.counts().terminated.load());
    // An idle listener has nothing to close and answers false.
    EXPECT_FALSE(m_server.listener().close());
    EXPECT_FALSE(m_server.listener().isListening());
}

TEST_F(ListenerLoopbackTest, ClosingWaitsForAConnectionClosedEarlierToo)
{
    SmartPtr<tavol::Client> client = m_fixture.connect(m_server.port());
    ASSERT_TRUE(m_fixture.pumpUntilState(*client, kListenerEstablished));
    ASSERT_TRUE(pumpUntilAccepted(1));
    SmartPtr<tavol::Connection> accepted = m_server.accepted(0);
    ASSERT_TRUE(m_fixture.pumpUntilState(*accepted, kListenerEstablished));
    accepted->close();
    // State 1 is idle: the connection is closed, but its task has not finished and the listener
    // still has to end it.
    ASSERT_TRUE(m_fixture.pumpUntilState(*accepted, 1));

    EXPECT_TRUE(m_server.listener().close());
    ASSERT_TRUE(m_server.pumpUntilListenerState(kListenerIdle));
    EXPECT_TRUE(accepted->isFinished());
    EXPECT_EQ(0u, m_server.listener().getConnectionCount());
}

TEST_F(ListenerLoopbackTest, TerminateEndsTheListenerTask)
{
    // The id is taken beforehand because the wait below looks the task up by it until the service
    // no longer finds it.
    const int id = m_server.listener().getId();
    EXPECT_TRUE(m_server.listener().terminate());
    ASSERT_TRUE(m_fixture.pumpUntil([&] { return !m_fixture.service().search(id); }));
    // Terminating reports the same closed event as closing does, and only once.
    EXPECT_EQ(1, m_server.counts().closedListener.load());
    EXPECT_EQ(tavol::LSTerminate::getInstance().getStateId(),
              m_server.listener().getStateMachine().getPreviousState()->getStateId());
}

TEST_F(ListenerLoopbackTest, ListenerCanListenAgainAfterClosing)
{
    ASSERT_TRUE(m_server.listener().close());
    ASSERT_TRUE(m_server.pumpUntilListenerState(kListenerIdle));
    // False here means that the listener is not listening yet, not that the request failed: the
    // pump below sees it listen again.
    EXPECT_FALSE(m_server.listener().startListen());
    ASSERT_TRUE(m_server.pumpUntilListenerState(kListenerListening));
    // The port is read only after listening has resumed.
    SmartPtr<tavol::Client> client = m_fixture.connect(m_server.port());
    EXPECT_TRUE(m_fixture.pumpUntilState(*client, kListenerEstablished));
}

// The accepted side of a stream ends by itself and leaves its listener's set.
TEST_F(ListenerLoopbackTest, AcceptedConnectionLeavesTheListenerWhenItsClientCloses)
{
    SmartPtr<tavol::Client> client = m_fixture.connect(m_server.port());
    ASSERT_TRUE(m_fixture.pumpUntilState(*client, kListenerEstablished));
    ASSERT_TRUE(pumpUntilAccepted(1));
    SmartPtr<tavol::Connection> accepted = m_server.accepted(0);
    ASSERT_TRUE(m_fixture.pumpUntilState(*accepted, kListenerEstablished));
    client->close();
    // The client's close reaches this side as a terminate, so the accepted connection finishes
    // where the client only goes idle.
    ASSERT_TRUE(m_fixture.pumpUntil([&] { return accepted->isFinished(); }));
    EXPECT_EQ(0u, m_server.listener().getConnectionCount());
    EXPECT_TRUE(
        m_fixture.engine().log().contains("recvTerminate.[" + std::to_string(accepted->getId()) + "]"));
    // Leaving the listener's set also clears the id that pointed back to it.
    EXPECT_EQ(tavol::Task::INVALID_ID, accepted->getListenerId());
    EXPECT_TRUE(m_server.listener().isListening());
}

TEST_F(ListenerLoopbackTest, TerminateFromTheAcceptedSideEndsTheClient)
{
    SmartPtr<tavol::Client> client = m_fixture.connect(m_server.port());
    ASSERT_TRUE(m_fixture.pumpUntilState(*client, kListenerEstablished));
    ASSERT_TRUE(pumpUntilAccepted(1));
    SmartPtr<tavol::Connection> accepted = m_server.accepted(0);
    ASSERT_TRUE(m_fixture.pumpUntilState(*accepted, kListenerEstablished));
    accepted->terminate();
    // The terminate travels to the client, whose task ends as well and is counted once.
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*client));
    EXPECT_EQ(1, m_fixture.counts().terminated.load());
    EXPECT_TRUE(m_fixture.pumpUntil([&] { return accepted->isFinished(); }));
    EXPECT_EQ(0u, m_server.listener().getConnectionCount());
}

TEST(ListenerFailureTest, PortInUseLogsTheFailureAndEndsIdle)
{
    LoopbackFixture fixture(quickValues());
    InProcessListener first(fixture);
    ASSERT_TRUE(first.start());
    // Both listeners use the same service; the second asks for the port that the first one holds.
    SmartPtr<tavol::Listener> second = fixture.service().listen("127.0.0.1", first.port(), 10);
    second->setConnectionFactory(std::make_unique<nettest::KeepingConnectionFactory>(
        std::make_shared<nettest::KeepingConnectionFactory::Accepted>()));
    second->setSocket(std::make_unique<tavol::foundation::TCPSocket>());
    // Built from the ids and ports of this run, so that the line can only come from the second
    // listener.
    const std::string expected = "[ERROR] [LISTEN] failed! [" + std::to_string(second->getId()) +
                                 "], address[127.0.0.1], port[" + std::to_string(first.port()) + "]\n";
    ASSERT_TRUE(fixture.pumpUntil([&] { return fixture.engine().log().contains(expected); }));
    ASSERT_TRUE(fixture.pumpUntil([&] {
        // Idle alone would not prove that the failure was handled; Closing as the previous state
        // shows that the listener went through its closing step.
        return second->getStateMachine().getCurrentState() == &tavol::LSIdle::getInstance() &&
               second->getStateMachine().getPreviousState() == &tavol::LSClosing::getInstance();
    }));
    EXPECT_TRUE(fixture.engine().log().contains("[INFO] [NETWORK EVENT] closed.[" +
                                                std::to_string(second->getId()) + "]\n"));
    // The failure has already closed the listener, so there is nothing left to close.
    EXPECT_FALSE(second->close());
}

TEST(ListenerFailureTest, AnUnresolvableAddressLogsTheFailureAndEndsIdle)
{
    // An empty table knows no host, so the lookup fails at once and without a network query.
    const testkit::HostTableResolver resolver({});
    // Declared before the fixture, so the table stays installed until the fixture and its service
    // are gone.
    const tavol::ScopedAddressResolver installed(resolver);
    LoopbackFixture fixture(quickValues());
    SmartPtr<tavol::Listener> listener = fixture.service().listen("no-such-host.example", 0, 10);
    listener->setConnectionFactory(std::make_unique<nettest::KeepingConnectionFactory>(
        std::make_shared<nettest::KeepingConnectionFactory::Accepted>()));
    listener->setSocket(std::make_unique<tavol::foundation::TCPSocket>());
    const std::string id = std::to_string(listener->getId());
    const std::string expected =
        "[ERROR] [LISTEN] failed! [" + id + "], address[no-such-host.example], port[0]\n";
    ASSERT_TRUE(fixture.pumpUntil([&] { return fixture.engine().log().contains(expected); }));
    ASSERT_TRUE(fixture.pumpUntil([&] {
        return listener->getStateMachine().getCurrentState() == &tavol::LSIdle::getInstance() &&
               listener->getStateMachine().getPreviousState() == &tavol::LSClosing::getInstance();
    }));
    EXPECT_TRUE(fixture.engine().log().contains("[INFO] [NETWORK EVENT] closed.[" + id + "]\n"));
    EXPECT_FALSE(fixture.engine().log().contains("[LISTEN] succeeded."));
}

TEST(ListenerStateTest, NamesAndIds)
{
    EXPECT_STREQ("LSIdle", tavol::LSIdle::getInstance().getStateName());
    // The numbers used at the top of the tests for idle and listening rest on these values.
    EXPECT_EQ(1, tavol::LSIdle::getInstance().getStateId());
    EXPECT_STREQ("LSListening", tavol::LSListening::getInstance().getStateName());
    EXPECT_EQ(2, tavol::LSListening::getInstance().getStateId());
    EXPECT_STREQ("LSClosing", tavol::LSClosing::getInstance().getStateName());
    EXPECT_EQ(3, tavol::LSClosing::getInstance().getStateId());
    EXPECT_STREQ("LSTerminate", tavol::LSTerminate::getInstance().getStateName());
    EXPECT_EQ(4, tavol::LSTerminate::getInstance().getStateId());
}

// Steps a scheduler by hand on this thread, so the test sees each listener step alone.
class SteppedListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // There is no LoopbackFixture here to bring in the values, so they are registered by hand
        // before the tasks are created.
        nettest::registerDefaultConfig(quickValues());
        // Stepping the observer is what lets sockets notice that something has happened, so the
        // scheduler needs it beside the listener.
        m_scheduler.add(10, SmartPtr<tavol::Task>(new tavol::foundation::SocketObserver()), 0);
        m_listener = new tavol::Listener();
        m_listener->setConnectionFactory(std::make_unique<nettest::KeepingConnectionFactory>(m_accepted));
        m_listener->setSocket(std::make_unique<tavol::foundation::TCPSocket>());
        m_scheduler.add(101, SmartPtr<tavol::Task>(m_listener), 0);
        m_listener->startListen("127.0.0.1", 0);
        // Bounded, so that a listener that never starts fails the assertion below instead of
        // hanging the test.
        for (int step = 0; step < 100 && !(m_listener->isListening() && m_listener->getPort() != 0); ++step) {
            m_scheduler.executeTasks();
        }
        ASSERT_TRUE(m_listener->isListening());
    }

    void TearDown() override
    {
        for (int descriptor : m_peers) {
            ::close(descriptor);
        }
        m_scheduler.waitUntilAllTaskFinished();
        // Each accepted connection keeps the listener, which keeps this list through its factory.
        m_accepted->connections.clear();
    }

    // A blocking connect on loopback returns once the stream waits in the accept queue.
    void connectPeer()
    {
        const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_listener->getPort());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(0, ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
        m_peers.push_back(descriptor);
    }

    // Declared first and therefore destroyed last, after the scheduler and the listener.
    tavol::testing::EngineFixture m_engine;
    tavol::Scheduler m_scheduler{100};
    SmartPtr<tavol::Listener> m_listener;
    std::shared_ptr<nettest::KeepingConnectionFactory::Accepted> m_accepted =
        std::make_shared<nettest::KeepingConnectionFactory::Accepted>();
    std::vector<int> m_peers;
};

TEST_F(SteppedListenerTest, TwoWaitingPeersAreAcceptedInTwoSteps)
{
    connectPeer();
    connectPeer();
    // Steps taken in SetUp may have counted already, so the check below compares against this
    // value and not against zero.
    const unsigned int attempts = m_listener->getAcceptCount();
    // Two streams are waiting, yet one step takes only one of them; the second stays in the accept
    // queue until the next step.
    m_scheduler.executeTasks();
    EXPECT_EQ(1u, m_listener->getConnectionCount());
    m_scheduler.executeTasks();
    EXPECT_EQ(2u, m_listener->getConnectionCount());
    // Read without the lock because accepting happens in executeTasks, on this same thread.
    EXPECT_EQ(2u, m_accepted->connections.size());
    // One attempt for each step, so the listener does not try again within a step after a success.
    EXPECT_EQ(attempts + 2, m_listener->getAcceptCount());
}

TEST_F(SteppedListenerTest, AConnectionTakenOutOfTheSchedulerLeavesTheListenerWhenItGoes)
{
    connectPeer();
    m_scheduler.executeTasks();
    ASSERT_EQ(1u, m_listener->getConnectionCount());
    ASSERT_EQ(1u, m_accepted->connections.size());
    // Only the id is kept. A local pointer to the connection would hold a further reference, and
    // clearing the list would then not destroy it.
    const int id = m_accepted->connections.front()->getId();

    // Removed without ending, so its end never ran; the last reference goes with the list.
    m_scheduler.remove(id);
    // Removal from the scheduler alone changes nothing for the listener, since the list still
    // keeps the connection alive.
    EXPECT_EQ(1u, m_listener->getConnectionCount());
    m_accepted->connections.clear();

    // Dropping the last reference destroys the connection, and that takes it out of the listener's
    // set even though it never finished.
    EXPECT_EQ(0u, m_listener->getConnectionCount());
}

} // namespace
