#pragma once

#include "corelib/net/AddressResolver.h"

namespace tavol {
namespace testing {

// Installs a resolver for the life of a scope and puts the one before it back. Declare it before
// anything that runs the network thread, so that the thread has stopped when it goes.
class ScopedAddressResolver {
public:
    explicit ScopedAddressResolver(foundation::IAddressResolver& resolver)
        : m_pPrevious(&foundation::AddressResolver::getResolver())
    {
        foundation::AddressResolver::setResolver(&resolver);
    }
    ~ScopedAddressResolver() { foundation::AddressResolver::setResolver(m_pPrevious); }

    ScopedAddressResolver(const ScopedAddressResolver&) = delete;
    ScopedAddressResolver& operator=(const ScopedAddressResolver&) = delete;

private:
    foundation::IAddressResolver* m_pPrevious;
};

} // namespace testing
} // namespace tavol
