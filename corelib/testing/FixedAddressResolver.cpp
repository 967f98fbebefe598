/*
 * Answers lookups from a table filled by add, without asking the system's name service. A lookup
 * needs an IPv4 or unspecified family, a numeric port and a known host; it then yields a single
 * TCP address, and otherwise an empty list.
 */
#include "corelib/testing/FixedAddressResolver.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <mutex>

namespace tavol {
namespace testing {

void FixedAddressResolver::add(const std::string& host, unsigned int address)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_hosts[host] = address;
}

tavol::vector<foundation::IAddressResolver::Address>
FixedAddressResolver::resolve(const char* host, const char* service, int family)
{
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        // Counted before the arguments are checked, so failed lookups count too. The lock ends
        // with this block, since findHost takes the same mutex itself.
        ++m_lookupCount;
    }
    tavol::vector<Address> addresses;
    unsigned short port = 0;
    unsigned int found = 0;
    if ((family != AF_INET && family != AF_UNSPEC) || !readPort(service, port) || !findHost(host, found)) {
        return addresses;
    }
    sockaddr_in ipv4{};
    ipv4.sin_family = AF_INET;
    ipv4.sin_port = htons(port);
    // The table and findHost use host order, while the socket structure needs network order.
    ipv4.sin_addr.s_addr = htonl(found);
    Address address;
    address.family = AF_INET;
    address.socketType = SOCK_STREAM;
    address.protocol = IPPROTO_TCP;
    std::memcpy(&address.address, &ipv4, sizeof(ipv4));
    address.length = sizeof(ipv4);
    addresses.push_back(address);
    return addresses;
}

int FixedAddressResolver::getLookupCount() const
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return m_lookupCount;
}

bool FixedAddressResolver::readPort(const char* service, unsigned short& port)
{
    if (service == nullptr || service[0] == '\0') {
        return false;
    }
    unsigned long value = 0;
    for (const char* pDigit = service; *pDigit != '\0'; ++pDigit) {
        if (*pDigit < '0' || *pDigit > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned long>(*pDigit - '0');
        // Checking after each digit keeps value from overflowing on long text: 65536 is refused at
        // its fifth digit. Port 0 is accepted.
        if (value > 65535) {
            return false;
        }
    }
    port = static_cast<unsigned short>(value);
    return true;
}

bool FixedAddressResolver::findHost(const char* host, unsigned int& address) const
{
    // Null stands for the wildcard address and has to be caught before inet_pton and the map
    // lookup, which both need real text.
    if (host == nullptr) {
        address = INADDR_ANY;
        return true;
    }
    in_addr numeric{};
    // Dotted text is tried first, so a table entry whose name is itself a dotted address is not
    // consulted.
    if (::inet_pton(AF_INET, host, &numeric) == 1) {
        address = ntohl(numeric.s_addr);
        return true;
    }
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    const auto found = m_hosts.find(host);
    if (found == m_hosts.end()) {
        return false;
    }
    address = found->second;
    return true;
}

} // namespace testing
} // namespace tavol
