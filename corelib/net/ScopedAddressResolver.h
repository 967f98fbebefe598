#pragma once

#include "corelib/net/AddressResolver.h"

namespace tavol {

// Installs a resolver for the life of a scope and puts the system's back when the scope ends.
class ScopedAddressResolver {
public:
    explicit ScopedAddressResolver(const AddressResolver& resolver) { AddressResolver::install(&resolver); }
    ~ScopedAddressResolver() { AddressResolver::install(nullptr); }
    ScopedAddressResolver(const ScopedAddressResolver&) = delete;
    ScopedAddressResolver& operator=(const ScopedAddressResolver&) = delete;
};

} // namespace tavol
