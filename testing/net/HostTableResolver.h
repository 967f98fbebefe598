#pragma once

#include "corelib/net/AddressResolver.h"

#include <map>
#include <string>

namespace testkit {

// A resolver for tests that answers from a fixed table of host names and IPv4 addresses, so that no
// name a test uses reaches DNS. A numeric IPv4 host names itself, no host names the any address (for a
// passive lookup) or the loopback address, and every other name is unknown (EAI_NONAME). Only IPv4
// stream addresses are answered. The table is fixed at construction, so it answers from any thread.
class HostTableResolver : public tavol::AddressResolver {
public:
    // Host name to dotted IPv4 address.
    using Hosts = std::map<std::string, std::string>;

    explicit HostTableResolver(Hosts hosts);

    int resolve(const char* host, const char* service, const addrinfo& hints,
                std::vector<Address>& addresses) const override;

private:
    Hosts m_hosts;
};

} // namespace testkit
