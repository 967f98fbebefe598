/*
 * Exercises TCPSocket and SocketObserver over real loopback connections, with a plain system
 * socket playing the peer. Creating a socket registers it with the observer, and polling the
 * observer is what brings its connected, read, write and error flags up to date. Most connection
 * tests therefore create, connect and then poll until a flag shows before they act. Accepting a
 * connection and closing it again gives them a peer that has gone away.
 */
#include "corelib/exception/Exceptions.h"
#include "corelib/net/ScopedAddressResolver.h"
#include "corelib/net/SocketObserver.h"
#include "corelib/net/TCPSocket.h"
#include "testing/net/ClosedPort.h"
#include "testing/net/HostTableResolver.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

using tavol::SmartPtr;
using tavol::foundation::ISocket;
using tavol::foundation::SocketObserver;
using tavol::foundation::TCPSocket;

// A plain listening socket on 127.0.0.1 with a port chosen by the system.
class LoopbackListener {
public:
    LoopbackListener()
    {
        m_descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The zeroed address leaves the port at 0, which asks the system for a free one.
        // getsockname reads the choice back, in network byte order, hence the ntohs below.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // Once the socket listens, the kernel completes connections by itself, so tests that never
        // call acceptOne can still see their socket connected.
        EXPECT_EQ(::bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::listen(m_descriptor, 4);
        ::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackListener()
    {
        // closeAccepted puts -1 back, so a descriptor the test has already closed is not closed a
        // second time here.
        if (m_accepted >= 0) {
            ::close(m_accepted);
        }
        ::close(m_descriptor);
    }

    uint16_t port() const { return m_port; }
    std::string service() const { return std::to_string(m_port); }
    int acceptOne()
    {
        // Blocks until a connection is waiting, so call it after the socket under test has started
        // to connect.
        m_accepted = ::accept(m_descriptor, nullptr, nullptr);
        return m_accepted;
    }
    void closeAccepted()
    {
        ::close(m_accepted);
        m_accepted = -1;
    }

private:
    int m_descriptor = -1;
    int m_accepted = -1;
    uint16_t m_port = 0;
};

// Polls the observer until the condition holds; the deadline is generous, the poll never waits.
bool pollUntil(SocketObserver& observer, const std::function<bool()>& condition)
{
    return testkit::waitUntil(
        [&] {
            // Polls before each check, so the condition sees fresh flags even on its first
            // evaluation.
            observer.onExecute();
            return condition();
        },
        std::chrono::seconds(10));
}

class SocketTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the socket count starts at zero.
    // As a member it also outlives the sockets, which are locals of the test bodies.
    SmartPtr<SocketObserver> m_observer = new SocketObserver();
};

TEST_F(SocketTest, CloseWithoutDescriptorReturnsMinusOne)
{
    TCPSocket socket;
    // Closing a socket that was never created is reported through the return value, whereas
    // sending on one throws.
    EXPECT_EQ(-1, socket.close());
    EXPECT_THROW(socket.send(reinterpret_cast<const unsigned char*>("x"), 1),
                 tavol::foundation::SocketNotCreatedException);
}

TEST_F(SocketTest, RegisteringADescriptorTwiceIsRefused)
{
    TCPSocket socket;
    socket.create(m_observer);
    // create has already registered the descriptor, so adding the same socket by hand is a
    // duplicate. A second create and the removal of an unknown descriptor each have their own
    // exception.
    EXPECT_THROW(m_observer->addSocket(&socket), tavol::foundation::SocketObserverAlreadyExistException);
    EXPECT_THROW(socket.create(m_observer), tavol::foundation::SocketAlreadyCreatedException);
    EXPECT_THROW(m_observer->removeSocket(123456), tavol::foundation::SocketObserverCantFindException);
}

TEST_F(SocketTest, CloseUnregistersAndTheSocketCanBeCreatedAgain)
{
    TCPSocket socket;
    socket.create(m_observer);
    EXPECT_EQ(1u, m_observer->getSocketCount());
    // A successful close returns 0, leaves the observer and clears both the descriptor and the
    // observer reference. That is why the second create below is accepted and not refused as
    // already created.
    EXPECT_EQ(0, socket.close());
    EXPECT_EQ(0u, m_observer->getSocketCount());
    EXPECT_EQ(-1, socket.getDescriptor());
    EXPECT_TRUE(socket.getObserver().isNull());
    socket.create(m_observer);
    EXPECT_EQ(1u, m_observer->getSocketCount());
}

TEST_F(SocketTest, ConnectToClosedPortDoesNotThrowAndReportsAnError)
{
    TCPSocket socket;
    socket.create(m_observer);
    // Without blocking, connect can return before the refusal is known, so the failure shows up
    // later as the error flag and not as an exception.
    socket.setNonblock(true);
    ASSERT_NO_THROW(socket.connect("127.0.0.1", std::to_string(testkit::closedLoopbackPort()).c_str()));
    EXPECT_TRUE(pollUntil(*m_observer, [&] { return socket.isErrored(); }));
}

TEST_F(SocketTest, ConnectRecreatesTheSocketNonBlockingAndBitsStaySet)
{
    LoopbackListener listener;
    TCPSocket socket;
    socket.create(m_observer);
    socket.setNonblock(true);
    socket.setNoDelay(true);
    // connect replaces the descriptor, so options set before it survive only if they are applied
    // again to the new one. The count of 1 below shows that the old registration did not stay
    // behind.
    socket.connect("127.0.0.1", listener.service().c_str());
    EXPECT_TRUE(socket.isNonblock());
    EXPECT_TRUE(socket.isNoDelay());
    EXPECT_NE(-1, socket.getDescriptor());
    EXPECT_EQ(1u, m_observer->getSocketCount());
    // Asks the kernel for the flag, since isNonblock alone would not prove that the new descriptor
    // has it.
    EXPECT_NE(0, ::fcntl(socket.getDescriptor(), F_GETFL) & O_NONBLOCK);
    EXPECT_EQ(0x3eu, socket.getInterest());
    ASSERT_TRUE(pollUntil(*m_observer, [&] { return socket.isConnented() && socket.isWrite(); }));
    EXPECT_FALSE(socket.isErrored());
    // One more poll must leave the write flag set: a flag stays on while nothing has used it up.
    m_observer->onExecute();
    EXPECT_TRUE(socket.isWrite());
}

TEST_F(SocketTest, WindowSizeSetBeforeConnectDoesNotCarryOver)
{
    LoopbackListener listener;
    TCPSocket socket;
    socket.create(m_observer);
    socket.setWindowSize(4096, 4096);
    int size = 0;
    socklen_t length = sizeof(size);
    ::getsockopt(socket.getDescriptor(), SOL_SOCKET, SO_SNDBUF, &size, &length);
    // Remembers the size the system reports, not the 4096 asked for, because a kernel may adjust
    // the request; Linux doubles it. A different size after connect shows that the setting stayed
    // with the old descriptor.
    const int applied = size;
    socket.connect("127.0.0.1", listener.service().c_str());
    ::getsockopt(socket.getDescriptor(), SOL_SOCKET, SO_SNDBUF, &size, &length);
    EXPECT_NE(applied, size);
}

TEST_F(SocketTest, SendOnFullKernelBufferReturnsZero)
{
    LoopbackListener listener;
    TCPSocket socket;
    socket.create(m_observer);
    socket.setNonblock(true);
    socket.connect("127.0.0.1", listener.service().c_str());
    ASSERT_GE(listener.acceptOne(), 0);
    ASSERT_TRUE(pollUntil(*m_observer, [&] { return socket.isWrite(); }));
    // The accepted side never reads, so the buffers at both ends fill up until send takes nothing
    // more and returns 0. The loop gives up after 10000 chunks of 65536 bytes, about 655 MB, and
    // sent starts at 1 only to let it begin.
    const std::string chunk(65536, 'x');
    int sent = 1;
    for (int i = 0; i < 10000 && sent != 0; ++i) {
        sent = socket.send(reinterpret_cast<const unsigned char*>(chunk.data()),
                           static_cast<unsigned int>(chunk.size()));
    }
    EXPECT_EQ(0, sent);
}

TEST_F(SocketTest, ReceiveReportsWouldBlockThenPeerClose)
{
    LoopbackListener listener;
    TCPSocket socket;
    socket.create(m_observer);
    socket.setNonblock(true);
    socket.connect("127.0.0.1", listener.service().c_str());
    ASSERT_GE(listener.acceptOne(), 0);
    ASSERT_TRUE(pollUntil(*m_observer, [&] { return socket.isConnented(); }));
    unsigned char bytes[16];
    // The two results must stay distinct: -1 means that nothing has arrived yet, 0 that the peer
    // has closed and no more will come.
    EXPECT_EQ(-1, socket.receive(bytes, sizeof(bytes)));
    listener.closeAccepted();
    // Waits for the close to reach this end; reading earlier could still give -1.
    ASSERT_TRUE(pollUntil(*m_observer, [&] { return socket.isRead(); }));
    EXPECT_EQ(0, socket.receive(bytes, sizeof(bytes)));
}

TEST_F(SocketTest, SendToAPeerThatHasGoneThrowsInsteadOfRaisingSigpipe)
{
    LoopbackListener listener;
    TCPSocket socket;
    socket.create(m_observer);
    socket.setNonblock(true);
    socket.connect("127.0.0.1", listener.service().c_str());
    ASSERT_GE(listener.acceptOne(), 0);
    listener.closeAccepted();
    ASSERT_TRUE(pollUntil(*m_observer, [&] { return socket.isRead(); }));
    const unsigned char byte = 1;
    // The first send after the peer's close can succeed, because the kernel accepts the byte
    // before the peer's reset comes back. Sending is repeated until it throws, and an exception of
    // another type escapes and fails the test.
    const bool thrown = testkit::waitUntil(
        [&] {
            try {
                socket.send(&byte, 1);
                return false;
            } catch (const tavol::foundation::SocketSendFailedException&) {
                return true;
            }
        },
        std::chrono::seconds(10));
    EXPECT_TRUE(thrown);
}

TEST_F(SocketTest, AddressHelpers)
{
    TCPSocket socket;
    EXPECT_EQ(0x7f000001u, socket.getAddrInfo("127.0.0.1", "80"));
    EXPECT_TRUE(TCPSocket::isSameAddress("127.0.0.1", 0x7f000001u));
    EXPECT_FALSE(TCPSocket::isSameAddress("127.0.0.2", 0x7f000001u));
    // A null or empty host counts as a different address and is not an error.
    EXPECT_FALSE(TCPSocket::isSameAddress(nullptr, 0x7f000001u));
    EXPECT_FALSE(TCPSocket::isSameAddress("", 0x7f000001u));
    EXPECT_THROW(socket.connect("127.0.0.1", "no-such-service"),
                 tavol::foundation::SocketGetAddrInfoFailedException);
}

TEST_F(SocketTest, SameAddressResolvesTheHostNameFirst)
{
    // Declared before the guard that installs it, so the guard is destroyed first and the resolver
    // never points at a table that is gone. Names are answered from this table, and one without an
    // entry matches no address.
    const testkit::HostTableResolver table(
        testkit::HostTableResolver::Hosts{{"game.test", "127.0.0.1"}, {"far.test", "10.0.0.1"}});
    const tavol::ScopedAddressResolver installed(table);
    EXPECT_TRUE(TCPSocket::isSameAddress("game.test", 0x7f000001u));
    EXPECT_FALSE(TCPSocket::isSameAddress("far.test", 0x7f000001u));
    EXPECT_FALSE(TCPSocket::isSameAddress("unknown.test", 0x7f000001u));
}

TEST_F(SocketTest, AConnectedSocketNamesItsPeer)
{
    LoopbackListener listener;
    TCPSocket socket;
    // Zero stands for no peer, both before the socket is created and while it is created but not
    // connected.
    EXPECT_EQ(0u, socket.getPeerAddress());
    socket.create(m_observer);
    socket.setNonblock(true);
    EXPECT_EQ(0u, socket.getPeerAddress());
    socket.connect("127.0.0.1", listener.service().c_str());
    ASSERT_GE(listener.acceptOne(), 0);
    ASSERT_TRUE(pollUntil(*m_observer, [&] { return socket.isConnented(); }));
    EXPECT_EQ(0x7f000001u, socket.getPeerAddress());
}

} // namespace
