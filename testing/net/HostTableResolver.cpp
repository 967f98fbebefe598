/*
 * Turns a host and service into one IPv4 TCP address without asking the system's resolver. A
 * missing host, a dotted address and a table name are tried in that order, and failures come back
 * as getaddrinfo's error codes.
 */
#include "testing/net/HostTableResolver.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace testkit {

namespace {

bool toAddress(const std::string& dotted, in_addr& address)
{
    return ::inet_pton(AF_INET, dotted.c_str(), &address) == 1;
}

} // namespace

HostTableResolver::HostTableResolver(Hosts hosts) : m_hosts(std::move(hosts))
{
}

int HostTableResolver::resolve(const char* host, const char* service, const addrinfo& hints,
                               std::vector<Address>& addresses) const
{
    // Cleared first, so a failed lookup leaves no old addresses behind.
    addresses.clear();
    if (hints.ai_family != AF_UNSPEC && hints.ai_family != AF_INET) {
        return EAI_FAMILY;
    }
    in_addr address{};
    if (host == nullptr) {
        address.s_addr = htonl((hints.ai_flags & AI_PASSIVE) != 0 ? INADDR_ANY : INADDR_LOOPBACK);
    } else if (!toAddress(host, address)) {
        const auto found = m_hosts.find(host);
        // A table entry that is not a dotted IPv4 address counts as unknown too.
        if (found == m_hosts.end() || !toAddress(found->second, address)) {
            return EAI_NONAME;
        }
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr = address;
    // The service is read as a decimal number: "8080" gives port 8080, none gives 0.
    peer.sin_port =
        htons(static_cast<unsigned short>(service != nullptr ? std::strtoul(service, nullptr, 10) : 0));
    Address entry;
    entry.family = AF_INET;
    entry.socketType = SOCK_STREAM;
    entry.protocol = IPPROTO_TCP;
    std::memcpy(&entry.storage, &peer, sizeof(peer));
    entry.length = sizeof(peer);
    addresses.push_back(entry);
    return 0;
}

} // namespace testkit
