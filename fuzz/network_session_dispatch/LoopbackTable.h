#pragma once

#include "corelib/net/AddressResolver.h"

#include <string>

// The addresses of the dispatcher target's run: every host name the game connects to or compares is
// the loopback address, at the login server's port when it names that port and at the warp server's
// for every other port, so that a warp to any address stays on the machine and reaches a server.
// Lookups without a host (a server's own listening address) go to the system's resolver.
class LoopbackTable : public tavol::AddressResolver {
public:
    LoopbackTable(unsigned short loginPort, unsigned short warpPort);

    int resolve(const char* host, const char* service, const addrinfo& hints,
                std::vector<Address>& addresses) const override;

private:
    std::string m_loginService;
    unsigned short m_loginPort;
    unsigned short m_warpPort;
};
