/*
 * Drives real client connections over loopback against a scripted peer and checks their states,
 * log lines and event counts. Connecting only starts the work: the test must keep pumping the
 * fixture until the client reaches a state or its task ends, because received units and pings are
 * handled in the main thread's step. Closing leaves the client idle, whereas terminating, a fault
 * in the stream or a timeout ends its task. Two further fixtures shorten one timeout each, and the
 * last test checks the round trip arithmetic without a network.
 */
#include "LoopbackFixture.h"

#include "corelib/net/CSClosing.h"
#include "corelib/net/CSEstablished.h"
#include "corelib/net/CSIdle.h"
#include "corelib/net/CSInPreparation.h"
#include "corelib/net/RoundTripStatistics.h"
#include "corelib/net/TCPSocket.h"
#include "testing/net/ClosedPort.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

using nettest::ConfigValues;
using nettest::LoopbackFixture;
using nettest::quickValues;
using tavol::SmartPtr;
using testkit::PeerUnit;
using testkit::ScriptedPeer;

const unsigned int kGameContract = 0x31318435;
const int kEstablished = 4;
const int kIdle = 1;
// An upper bound for waits on the peer, which return as soon as the awaited thing happens.
const std::chrono::milliseconds kPeerDeadline(15000);

// A contract that notes what it received and on which thread.
class ThreadRecordingContract : public tavol::Contract {
public:
    ThreadRecordingContract() : tavol::Contract(kGameContract) {}
    void receiveSendDataMessage(tavol::TransactionData& unit) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        payloads.push_back(nettest::payloadOf(unit));
        threads.push_back(std::this_thread::get_id());
    }
    // Guards payloads and threads.
    std::mutex mutex;
    std::vector<std::string> payloads;
    std::vector<std::thread::id> threads;
};

class ConnectionLoopbackTest : public ::testing::Test {
protected:
    // Takes the values as a parameter so that a derived fixture can change a timeout before the
    // network service is built.
    explicit ConnectionLoopbackTest(const ConfigValues& values = quickValues()) : m_fixture(values) {}

    void establish()
    {
        m_client = m_fixture.connect(m_peer->port());
        ASSERT_TRUE(m_fixture.pumpUntilState(*m_client, kEstablished));
    }

    // Members are destroyed in reverse, so the client goes first, then the fixture, and the peer
    // outlives both.
    std::unique_ptr<ScriptedPeer> m_peer = std::make_unique<ScriptedPeer>();
    LoopbackFixture m_fixture;
    SmartPtr<tavol::Client> m_client;
};

TEST_F(ConnectionLoopbackTest, ConnectsWaitsForPreparationAndEstablishes)
{
    m_client = m_fixture.connect(m_peer->port());
    EXPECT_EQ(101, m_client->getId());
    // The address stays 0 until the connection is made, which needs pumping.
    EXPECT_EQ(0u, m_client->getAddress());
    ASSERT_TRUE(m_fixture.pumpUntilState(*m_client, kEstablished));
    const std::string port = std::to_string(m_peer->port());
    EXPECT_TRUE(m_fixture.engine().log().contains("[INFO] [CONNECT] start. [101], address[127.0.0.1], port[" +
                                                  port + "]\n"));
    EXPECT_TRUE(m_fixture.engine().log().contains("[CONNECTION STATE CONNECTING] succeeded. [101]"));
    EXPECT_TRUE(m_client->isEstablished());
    EXPECT_EQ(0x7f000001u, m_client->getAddress());
    EXPECT_EQ(1, m_fixture.counts().opened.load());
    EXPECT_NE(nullptr, m_client->getContract("System"));
}

TEST_F(ConnectionLoopbackTest, PingsAreAnsweredAndMeasured)
{
    establish();
    // Pings reach the socket only through the main thread's step, so the test keeps pumping.
    ASSERT_TRUE(m_fixture.pumpUntil([&] {
        // The write position wraps to 0 after ten samples, so it stands for the number of samples
        // only during the first round.
        return m_peer->receivedSystemProcedures().size() >= 3 &&
               m_client->getRoundTripStatistics().getWritePosition() >= 2;
    }));
    EXPECT_TRUE(m_client->isEstablished());
    const std::string first = m_peer->receivedSystemProcedures().at(0);
    // Only the start is compared, since the time that follows differs from run to run.
    EXPECT_EQ(0u, first.find("{\"args\":{\"time\":"));
}

TEST_F(ConnectionLoopbackTest, ReceivedUnitsReachTheirContractOnTheMainThread)
{
    auto contract = std::make_unique<ThreadRecordingContract>();
    // The client takes ownership of the contract, so this pointer is good only as long as the
    // client keeps it.
    ThreadRecordingContract* recorder = contract.get();
    m_client = m_fixture.connect(m_peer->port());
    ASSERT_TRUE(m_client->addContract("GmClProto", std::move(contract)));
    // A second contract under a name already in use is refused and the first stays in place.
    EXPECT_FALSE(m_client->addContract("GmClProto", std::make_unique<ThreadRecordingContract>()));
    ASSERT_TRUE(m_fixture.pumpUntilState(*m_client, kEstablished));

    m_peer->sendUnits({PeerUnit{kGameContract, "plain"}});
    // Nobody handles id 77; that unit is logged and skipped, and the one behind it in the same
    // batch must still arrive.
    m_peer->sendUnits({PeerUnit{kGameContract, std::string(4000, 'c')}, PeerUnit{77, "nobody"},
                       PeerUnit{kGameContract, "after"}},
                      true);
    ASSERT_TRUE(m_fixture.pumpUntil([&] {
        // The lock is released before pumping goes on. Receiving happens on this same thread and
        // takes the same mutex, so holding it across a pump would block forever.
        std::lock_guard<std::mutex> lock(recorder->mutex);
        return recorder->payloads.size() >= 3;
    }));
    std::lock_guard<std::mutex> lock(recorder->mutex);
    EXPECT_EQ("plain", recorder->payloads[0]);
    EXPECT_EQ(std::string(4000, 'c'), recorder->payloads[1]);
    EXPECT_EQ("after", recorder->payloads[2]);
    for (const std::thread::id& thread : recorder->threads) {
        EXPECT_EQ(std::this_thread::get_id(), thread);
    }
    EXPECT_TRUE(m_fixture.engine().log().contains("not found contract! [101] [77]"));
}

TEST_F(ConnectionLoopbackTest, LocalCloseTellsThePeerAndGoesIdle)
{
    establish();
    m_client->close();
    ASSERT_TRUE(m_fixture.pumpUntil([&] { return m_fixture.counts().closed.load() == 1; }));
    EXPECT_TRUE(m_fixture.pumpUntilState(*m_client, kIdle));
    // The peer is told to terminate for a plain close too, although the client itself only goes
    // idle.
    EXPECT_TRUE(m_peer->waitForSystemProcedure("terminate", 1, kPeerDeadline));
    EXPECT_TRUE(m_peer->waitForClientGone(kPeerDeadline));
    EXPECT_FALSE(m_client->isEstablished());
    // Closing an idle connection again has no effect and in particular does not turn into a
    // terminate.
    m_client->close();
    EXPECT_EQ(0, m_fixture.counts().terminated.load());
}

TEST_F(ConnectionLoopbackTest, LocalTerminateTellsThePeerAndEndsTheTask)
{
    establish();
    m_client->terminate();
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*m_client));
    EXPECT_EQ(1, m_fixture.counts().terminated.load());
    EXPECT_TRUE(m_peer->waitForSystemProcedure("terminate", 1, kPeerDeadline));
}

TEST_F(ConnectionLoopbackTest, PeerCloseEndsTheConnectionThroughItsExceptionState)
{
    establish();
    m_peer->closeClient();
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*m_client));
    EXPECT_EQ(1, m_fixture.counts().terminated.load());
    // The end of the stream may be noticed while receiving or on the socket itself, so either
    // count may rise, but only one of them and only once.
    EXPECT_EQ(1, m_fixture.counts().exceptionReceiving.load() + m_fixture.counts().exceptionSocket.load());
}

TEST_F(ConnectionLoopbackTest, PeerTerminateEndsTheConnection)
{
    establish();
    // Preparation is already complete, so this message is logged as an error and otherwise passed
    // over; the terminate behind it is what ends the connection.
    m_peer->sendSystemProcedure("{\"args\":{},\"procedure\":\"completePreparation\"}");
    m_peer->sendSystemProcedure("{\"args\":{},\"procedure\":\"terminate\"}");
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*m_client));
    EXPECT_TRUE(
        m_fixture.engine().log().contains("[ERROR] [SYSTEM CONTRACT] recvCompletePreparation.[101]\n"));
    EXPECT_TRUE(m_fixture.engine().log().contains("[INFO] [SYSTEM CONTRACT] recvTerminate.[101]\n"));
    EXPECT_EQ(1, m_fixture.counts().terminated.load());
    EXPECT_EQ(0, m_fixture.counts().exceptionReceiving.load());
}

// Streams the peer may not send end an established connection instead of wedging it.
TEST_F(ConnectionLoopbackTest, GarbageEndsTheConnection)
{
    establish();
    // The length counts ten escaped bytes and the seven letters.
    m_peer->sendRaw(std::string("\x01\x7f\xff\xff\xff\x80\x80\x80\x80\x01garbage", 17));
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*m_client));
    EXPECT_EQ(1, m_fixture.counts().exceptionReceiving.load());
    EXPECT_TRUE(m_fixture.engine().log().contains("executeBackward() failed! [101]"));
}

TEST_F(ConnectionLoopbackTest, RepeatedPacketNumberEndsTheConnection)
{
    establish();
    m_peer->repeatNextPacketNumber();
    m_peer->sendUnits({PeerUnit{kGameContract, "again"}});
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*m_client));
    EXPECT_TRUE(m_fixture.engine().log().contains("received same packet twice.[101]"));
    EXPECT_EQ(1, m_fixture.counts().exceptionReceiving.load());
}

TEST_F(ConnectionLoopbackTest, ClosedPortEndsThroughExceptionAndTerminate)
{
    m_client = m_fixture.connect(testkit::closedLoopbackPort());
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*m_client));
    EXPECT_EQ(1, m_fixture.counts().exceptionConnecting.load());
    EXPECT_EQ(1, m_fixture.counts().terminated.load());
    // Depending on the system, the refusal is seen as an error or the attempt runs into its
    // timeout; both lead to the same events.
    const bool reported = m_fixture.engine().log().contains("[CONNECTION STATE CONNECTING] errored! [101]") ||
                          m_fixture.engine().log().contains("[CONNECTION STATE CONNECTING] timeout! [101]");
    EXPECT_TRUE(reported);
}

TEST_F(ConnectionLoopbackTest, WithoutSocketTheConnectionWaitsInItsStart)
{
    m_client = m_fixture.service().connect("127.0.0.1", m_peer->port(), 10, nullptr);
    EXPECT_FALSE(m_client->isEstablished());
    // Closing before there is a socket leaves no trace: the connection still establishes once it
    // is given one.
    m_client->close();
    // The condition is never true, so this simply pumps for 100 milliseconds and its result is of
    // no interest.
    m_fixture.pumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_FALSE(m_fixture.engine().log().contains("[CONNECT] start."));
    EXPECT_EQ(0, m_peer->acceptedCount());
    m_client->setSocket(std::make_unique<tavol::foundation::TCPSocket>());
    EXPECT_TRUE(m_fixture.pumpUntilState(*m_client, kEstablished));
}

TEST_F(ConnectionLoopbackTest, SecondConnectionSharesTheObserver)
{
    establish();
    ScriptedPeer other;
    SmartPtr<tavol::Client> second = m_fixture.connect(other.port());
    EXPECT_EQ(102, second->getId());
    ASSERT_TRUE(m_fixture.pumpUntilState(*second, kEstablished));
    // Both connections have their sockets registered with the one observer of the service.
    EXPECT_EQ(2u, m_fixture.service().getSocketObserver()->getSocketCount());
}

class SilentPeerTest : public ConnectionLoopbackTest {
protected:
    // Static because it runs for the base constructor's argument, before this object has its
    // members.
    static ConfigValues values()
    {
        ConfigValues values = quickValues();
        values.allowedNoCommunicationTime = 1500;
        return values;
    }
    SilentPeerTest() : ConnectionLoopbackTest(values()) {}
};

TEST_F(SilentPeerTest, PeerSilenceTerminatesTheConnection)
{
    establish();
    // The peer goes silent only now, so that the timeout of the established state ends the
    // connection and not the one for connecting.
    m_peer->setSilent(true);
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*m_client));
    EXPECT_TRUE(m_fixture.engine().log().contains(
        "[INFO] [CONNECTION STATE ESTABLISHED] timeout because period of time no communication.\n"));
    EXPECT_EQ(1, m_fixture.counts().terminated.load());
}

class UnpreparedPeerTest : public ::testing::Test {
protected:
    static ConfigValues values()
    {
        ConfigValues values = quickValues();
        values.connectTimeout = 1500;
        return values;
    }
    // With these options the peer accepts the stream but preparation never completes.
    ScriptedPeer m_peer{ScriptedPeer::Options{false, true}};
    LoopbackFixture m_fixture{values()};
};

TEST_F(UnpreparedPeerTest, PreparationTimesOut)
{
    SmartPtr<tavol::Client> client = m_fixture.connect(m_peer.port());
    EXPECT_TRUE(m_fixture.pumpUntilEnded(*client));
    EXPECT_TRUE(
        m_fixture.engine().log().contains("[ERROR] [CONNECTION STATE IN_PREPARATION] timeout! [101]"));
    // The connect timeout also covers preparation, so its expiry is reported as a connecting
    // exception and the connection never counts as opened.
    EXPECT_EQ(1, m_fixture.counts().exceptionConnecting.load());
    EXPECT_EQ(0, m_fixture.counts().opened.load());
}

TEST(RoundTripStatisticsTest, AverageCountsUnfilledSlotsAsZero)
{
    tavol::RoundTripStatistics statistics;
    statistics.addSample(5040, 5000);
    EXPECT_EQ(40u, statistics.getSample(0));
    // The sum is divided by all ten slots even while nine are empty: 40 / 10 = 4.
    EXPECT_EQ(4u, statistics.getAverage());
    for (int i = 0; i < 10; ++i) {
        statistics.addSample(1000, 990);
    }
    EXPECT_EQ(10u, statistics.getAverage());
    // Eleven samples in ten slots: the last one replaced the 40 in slot 0, and the next goes to
    // slot 1.
    EXPECT_EQ(1u, statistics.getWritePosition());
    // The current time has passed 32 bits while the sent time lies just below that limit; the
    // difference is still 5 + 5 = 10.
    statistics.addSample(0x100000005ull, 0xfffffffbu);
    EXPECT_EQ(10u, statistics.getSample(1));
}

} // namespace
