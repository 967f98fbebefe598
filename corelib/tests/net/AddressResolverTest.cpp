/*
 * Checks that host lookups go through the resolver currently installed, and that a scoped one
 * replaces it only until its scope ends. The first test asks the system resolver directly, the
 * second goes through a socket's lookups with a fixed host table, and the last connects to a real
 * loopback port by a name that only the table knows.
 */
#include "corelib/net/AddressResolver.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/net/ScopedAddressResolver.h"
#include "corelib/net/SocketObserver.h"
#include "corelib/net/TCPSocket.h"
#include "testing/net/HostTableResolver.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using tavol::AddressResolver;
using tavol::foundation::TCPSocket;

addrinfo streamHints(int family)
{
    // The fields left unset must be zero, as getaddrinfo requires of its hints.
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    return hints;
}

unsigned int hostOrderAddress(const AddressResolver::Address& address)
{
    return ntohl(reinterpret_cast<const sockaddr_in*>(&address.storage)->sin_addr.s_addr);
}

TEST(AddressResolverTest, TheSystemResolverAnswersANumericHost)
{
    std::vector<AddressResolver::Address> found;
    ASSERT_EQ(AddressResolver::get().resolve("127.0.0.1", "80", streamHints(AF_INET), found), 0);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].family, AF_INET);
    EXPECT_EQ(hostOrderAddress(found[0]), 0x7f000001u);
    EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in*>(&found[0].storage)->sin_port), 80);
}

TEST(AddressResolverTest, AnInstalledResolverAnswersTheSocketsLookupsForItsScope)
{
    // Declared outside the scope, so the table outlives its installation.
    const testkit::HostTableResolver table(testkit::HostTableResolver::Hosts{{"game.test", "127.0.0.1"}});
    const AddressResolver* system = &AddressResolver::get();
    {
        const tavol::ScopedAddressResolver installed(table);
        EXPECT_EQ(&AddressResolver::get(), &table);
        TCPSocket socket;
        EXPECT_EQ(socket.getAddrInfo("game.test", "80"), 0x7f000001u);
        // A numeric address resolves without a table entry: 10, 1, 2 and 3 become the bytes 0a,
        // 01, 02 and 03.
        EXPECT_EQ(socket.getAddrInfo("10.1.2.3", "80"), 0x0a010203u);
        EXPECT_THROW(socket.getAddrInfo("elsewhere.test", "80"),
                     tavol::foundation::SocketGetAddrInfoFailedException);
        EXPECT_THROW(socket.connect("elsewhere.test", "80"),
                     tavol::foundation::SocketGetAddrInfoFailedException);
    }
    EXPECT_EQ(&AddressResolver::get(), system);
}

TEST(AddressResolverTest, AConnectByAnInstalledNameReachesItsAddress)
{
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is left at 0, so the system picks a free one, which getsockname then reports.
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listening, 1), 0);
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);

    const testkit::HostTableResolver table(testkit::HostTableResolver::Hosts{{"game.test", "127.0.0.1"}});
    const tavol::ScopedAddressResolver installed(table);
    const tavol::SmartPtr<tavol::foundation::SocketObserver> observer =
        new tavol::foundation::SocketObserver();
    TCPSocket socket;
    socket.create(observer);
    socket.setNonblock(true);
    socket.connect("game.test", std::to_string(ntohs(address.sin_port)).c_str());
    EXPECT_TRUE(testkit::waitUntil(
        [&] {
            // No scheduler runs here, so the test steps the observer itself to let the socket
            // notice that its nonblocking connect has finished.
            observer->onExecute();
            return socket.isConnented() || socket.isErrored();
        },
        std::chrono::seconds(10)));
    EXPECT_FALSE(socket.isErrored());
    socket.close();
    ::close(listening);
}

} // namespace
