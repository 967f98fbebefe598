/*
 * Holds lookups of one host on a condition variable until release(), then answers them from the
 * host table like the others. The destructor releases too, and waits until the count of running
 * lookups is zero.
 */
#include "testing/net/HeldLookupResolver.h"

#include <utility>

namespace testkit {

HeldLookupResolver::HeldLookupResolver(HostTableResolver::Hosts hosts, std::string heldHost)
    : m_table(std::move(hosts)), m_heldHost(std::move(heldHost))
{
}

// A lookup still running would read a resolver that is gone.
HeldLookupResolver::~HeldLookupResolver()
{
    release();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_running == 0; });
}

int HeldLookupResolver::resolve(const char* host, const char* service, const addrinfo& hints,
                                std::vector<Address>& addresses) const
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_running;
        if (host != nullptr && m_heldHost == host) {
            m_changed.wait(lock, [this] { return m_released; });
        }
    }
    // The table is read outside the lock, so a slow lookup blocks no other.
    const int result = m_table.resolve(host, service, hints, addresses);
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_running;
    // Notifying under the lock keeps the destructor from destroying m_changed during the call.
    m_changed.notify_all();
    return result;
}

void HeldLookupResolver::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
}

} // namespace testkit
