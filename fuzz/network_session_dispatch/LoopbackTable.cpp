/*
 * Answers named-host lookups without the system's resolver, giving one IPv4 loopback address whose
 * port depends on the service text alone.
 */
#include "LoopbackTable.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

LoopbackTable::LoopbackTable(unsigned short loginPort, unsigned short warpPort)
    : m_loginService(std::to_string(loginPort)), m_loginPort(loginPort), m_warpPort(warpPort)
{
}

int LoopbackTable::resolve(const char* host, const char* service, const addrinfo& hints,
                           std::vector<Address>& addresses) const
{
    if (host == nullptr) {
        return AddressResolver::resolve(host, service, hints, addresses);
    }
    addresses.clear();
    // The single entry is IPv4, so a request for IPv6 alone fails, with the list already emptied.
    if (hints.ai_family != AF_UNSPEC && hints.ai_family != AF_INET) {
        return EAI_FAMILY;
    }
    // The match is on text: with login port 5000, "5000" matches, while "05000" or null gets the
    // warp port.
    const bool login = service != nullptr && m_loginService == service;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    peer.sin_port = htons(login ? m_loginPort : m_warpPort);
    Address entry;
    entry.family = AF_INET;
    entry.socketType = SOCK_STREAM;
    entry.protocol = IPPROTO_TCP;
    std::memcpy(&entry.storage, &peer, sizeof(peer));
    entry.length = sizeof(peer);
    addresses.push_back(entry);
    return 0;
}
