#pragma once

#include "testing/net/HostTableResolver.h"

#include <condition_variable>
#include <mutex>
#include <string>

namespace testkit {

// A resolver for tests that answers from its host table as HostTableResolver does, except that a lookup
// of the held host waits until the test lets it go, as a slow name server keeps the thread that asked:
// a connection to that host stays in the making meanwhile. Any thread. Every lookup is let go before
// the resolver is destroyed.
class HeldLookupResolver : public tavol::AddressResolver {
public:
    HeldLookupResolver(HostTableResolver::Hosts hosts, std::string heldHost);
    ~HeldLookupResolver() override;

    HeldLookupResolver(const HeldLookupResolver&) = delete;
    HeldLookupResolver& operator=(const HeldLookupResolver&) = delete;

    int resolve(const char* host, const char* service, const addrinfo& hints,
                std::vector<Address>& addresses) const override;

    // The held host's lookups are answered from now on, those that wait included.
    void release();

private:
    HostTableResolver m_table;
    std::string m_heldHost;
    // Guards m_released and m_running; m_changed waits on it.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_released = false;
    // The lookups running now, held ones included.
    mutable int m_running = 0;
};

} // namespace testkit
