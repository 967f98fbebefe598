#pragma once

#include "corelib/memory/Containers.h"

#include <sys/socket.h>

namespace tavol {
namespace foundation {

// Where the sockets turn a host and a service into stream addresses. The default asks the
// system's lookup (getaddrinfo); tests install one that answers from a table, so that no test
// depends on name service. Any thread: the network thread resolves.
class IAddressResolver {
public:
    struct Address {
        int family = 0;
        int socketType = 0;
        int protocol = 0;
        sockaddr_storage address{};
        socklen_t length = 0;
    };

    virtual ~IAddressResolver() = default;

    // The stream addresses of `host` (null: this host's wildcard address) and the numeric or named
    // `service`, for `family` (AF_INET, or AF_UNSPEC for any), in the order they are to be tried;
    // empty when either cannot be resolved.
    virtual tavol::vector<Address> resolve(const char* host, const char* service, int family) = 0;
};

} // namespace foundation
} // namespace tavol
