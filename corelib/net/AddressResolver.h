#pragma once

#include <netdb.h>
#include <sys/socket.h>

#include <vector>

namespace tavol {

// Where the socket layer turns host and service names into addresses. The default asks the operating
// system (getaddrinfo); a test installs its own for a scope (ScopedAddressResolver), so that no lookup
// of its leaves the process. Any thread: the network thread resolves when it connects, the main thread
// when it compares addresses, so an installed resolver answers from any thread.
class AddressResolver {
public:
    struct Address {
        int family = 0;
        int socketType = 0;
        int protocol = 0;
        sockaddr_storage storage{};
        socklen_t length = 0;
    };

    virtual ~AddressResolver() = default;

    // Fills `addresses` with what the host and service name under the hints, in the lookup's order.
    // Returns 0 when at least one was found, else the lookup's EAI_ error code.
    virtual int resolve(const char* host, const char* service, const addrinfo& hints,
                        std::vector<Address>& addresses) const;

    // The installed resolver, else the system's.
    static const AddressResolver& get();
    // A null resolver puts the system's back. An installed one must outlive its installation.
    static void install(const AddressResolver* resolver);
};

} // namespace tavol
