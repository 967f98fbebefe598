/*
 * Turns names into socket addresses through getaddrinfo and holds the one process-wide pointer
 * that can replace that default. get() reads the pointer anew on each call, so an install shows
 * from the next get() on, while a reference already handed out keeps naming the earlier resolver.
 */
#include "corelib/net/AddressResolver.h"

#include <atomic>
#include <cstring>

namespace tavol {

namespace {

std::atomic<const AddressResolver*>& installed()
{
    static std::atomic<const AddressResolver*> resolver{nullptr};
    return resolver;
}

const AddressResolver& systemResolver()
{
    static const AddressResolver resolver;
    return resolver;
}

} // namespace

int AddressResolver::resolve(const char* host, const char* service, const addrinfo& hints,
                             std::vector<Address>& addresses) const
{
    addresses.clear();
    addrinfo* found = nullptr;
    const int error = ::getaddrinfo(host, service, &hints, &found);
    if (error != 0) {
        return error;
    }
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        // An address longer than sockaddr_storage would overrun the copy below, so such an entry
        // is skipped and the rest still count.
        if (entry->ai_addr == nullptr || entry->ai_addrlen > sizeof(sockaddr_storage)) {
            continue;
        }
        Address address;
        address.family = entry->ai_family;
        address.socketType = entry->ai_socktype;
        address.protocol = entry->ai_protocol;
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        addresses.push_back(address);
    }
    ::freeaddrinfo(found);
    // When every entry was skipped the lookup still counts as failed, so 0 means at least one
    // address.
    return addresses.empty() ? EAI_NONAME : 0;
}

const AddressResolver& AddressResolver::get()
{
    const AddressResolver* resolver = installed().load();
    return resolver != nullptr ? *resolver : systemResolver();
}

void AddressResolver::install(const AddressResolver* resolver)
{
    installed().store(resolver);
}

} // namespace tavol
