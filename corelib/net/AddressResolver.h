#pragma once

#include "corelib/net/IAddressResolver.h"

namespace tavol {
namespace foundation {

// The resolver the sockets use: an installed one, else the system's lookup.
class AddressResolver {
public:
    AddressResolver() = delete;

    static tavol::vector<IAddressResolver::Address> resolve(const char* host, const char* service,
                                                            int family);

    // Null restores the system's lookup. The caller keeps the resolver alive while it is installed.
    static void setResolver(IAddressResolver* resolver);
    static IAddressResolver& getResolver();
};

} // namespace foundation
} // namespace tavol
