#include "corelib/net/AddressResolver.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/net/SocketObserver.h"
#include "corelib/net/TCPSocket.h"
#include "corelib/testing/FixedAddressResolver.h"
#include "corelib/testing/ScopedAddressResolver.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

using tavol::foundation::AddressResolver;
using tavol::foundation::IAddressResolver;
using tavol::foundation::TCPSocket;
using tavol::testing::FixedAddressResolver;
using tavol::testing::ScopedAddressResolver;

constexpr unsigned int kLoopback = 0x7f000001u;

unsigned int ipv4Of(const IAddressResolver::Address& address)
{
    sockaddr_in ipv4{};
    std::memcpy(&ipv4, &address.address, sizeof(ipv4));
    return ntohl(ipv4.sin_addr.s_addr);
}

unsigned short portOf(const IAddressResolver::Address& address)
{
    sockaddr_in ipv4{};
    std::memcpy(&ipv4, &address.address, sizeof(ipv4));
    return ntohs(ipv4.sin_port);
}

// A blocking listening socket on 127.0.0.1 with a port the system chose.
class RawListener {
public:
    RawListener() : m_descriptor(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        EXPECT_EQ(::bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(m_descriptor, 1), 0);
        ::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~RawListener() { ::close(m_descriptor); }

    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    std::string service() const { return std::to_string(m_port); }

    // Blocks until a peer arrives; loopback connects at once.
    bool acceptOne()
    {
        const int accepted = ::accept(m_descriptor, nullptr, nullptr);
        if (accepted < 0) {
            return false;
        }
        ::close(accepted);
        return true;
    }

private:
    int m_descriptor;
    unsigned short m_port = 0;
};

TEST(AddressResolver, TheSocketsResolveThroughTheInstalledResolver)
{
    FixedAddressResolver resolver;
    resolver.add("game.example", kLoopback);
    ScopedAddressResolver installed(resolver);
    RawListener listener;
    tavol::SmartPtr<tavol::foundation::SocketObserver> observer = new tavol::foundation::SocketObserver();

    TCPSocket socket;
    EXPECT_EQ(socket.getAddrInfo("game.example", "80"), kLoopback);
    EXPECT_THROW(socket.getAddrInfo("other.example", "80"),
                 tavol::foundation::SocketGetAddrInfoFailedException);
    socket.create(observer);
    socket.connect("game.example", listener.service().c_str());
    EXPECT_TRUE(listener.acceptOne());
    EXPECT_THROW(socket.connect("other.example", listener.service().c_str()),
                 tavol::foundation::SocketGetAddrInfoFailedException);
    EXPECT_EQ(resolver.getLookupCount(), 4);
}

TEST(AddressResolver, WithoutAnInstalledResolverTheSystemLookupAnswers)
{
    FixedAddressResolver resolver;
    {
        ScopedAddressResolver installed(resolver);
        EXPECT_EQ(&AddressResolver::getResolver(), &resolver);
    }
    EXPECT_NE(&AddressResolver::getResolver(), &resolver);

    const auto found = AddressResolver::resolve("127.0.0.1", "8080", AF_INET);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().family, AF_INET);
    EXPECT_EQ(ipv4Of(found.front()), kLoopback);
    EXPECT_EQ(portOf(found.front()), 8080);
    EXPECT_EQ(resolver.getLookupCount(), 0);
}

struct FixedCase {
    const char* name;
    const char* host;
    const char* service;
    int family;
    bool resolves;
    unsigned int address;
};

class FixedAddressResolverTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedAddressResolverTest, AnswersWithoutTheNameService)
{
    const FixedCase& c = GetParam();
    FixedAddressResolver resolver;
    resolver.add("game.example", 0x0a000001u);
    const auto found = resolver.resolve(c.host, c.service, c.family);
    ASSERT_EQ(found.size(), c.resolves ? 1u : 0u);
    if (c.resolves) {
        EXPECT_EQ(found.front().family, AF_INET);
        EXPECT_EQ(found.front().socketType, SOCK_STREAM);
        EXPECT_EQ(ipv4Of(found.front()), c.address);
        EXPECT_EQ(portOf(found.front()), 7000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedAddressResolverTest,
    ::testing::Values(FixedCase{"Dotted", "127.0.0.1", "7000", AF_INET, true, kLoopback},
                      FixedCase{"Wildcard", nullptr, "7000", AF_INET, true, INADDR_ANY},
                      FixedCase{"AddedName", "game.example", "7000", AF_UNSPEC, true, 0x0a000001u},
                      FixedCase{"UnknownName", "localhost", "7000", AF_INET, false, 0},
                      FixedCase{"NamedService", "127.0.0.1", "http", AF_INET, false, 0},
                      FixedCase{"PortOutOfRange", "127.0.0.1", "65536", AF_INET, false, 0},
                      FixedCase{"OtherFamily", "127.0.0.1", "7000", AF_INET6, false, 0}),
    [](const ::testing::TestParamInfo<FixedCase>& info) { return std::string(info.param.name); });

} // namespace
