#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/net/IAddressResolver.h"

#include <string>

namespace tavol {
namespace testing {

// A resolver for tests that never asks the name service: dotted IPv4 text and the wildcard resolve
// as themselves, a host name only when the test added it, a service only when numeric. Install it
// with AddressResolver::setResolver and put the system's lookup back with null.
class FixedAddressResolver : public foundation::IAddressResolver {
public:
    // `address` in host order.
    void add(const std::string& host, unsigned int address);

    tavol::vector<Address> resolve(const char* host, const char* service, int family) override;

    // How many lookups were asked of the resolver.
    int getLookupCount() const;

private:
    static bool readPort(const char* service, unsigned short& port);
    bool findHost(const char* host, unsigned int& address) const;

    // Guards m_hosts and m_lookupCount: the network thread resolves while the test adds.
    mutable foundation::Mutex m_mutex;
    tavol::map<std::string, unsigned int> m_hosts;
    int m_lookupCount = 0;
};

} // namespace testing
} // namespace tavol
