#include "corelib/net/AddressResolver.h"

#include <netdb.h>

#include <atomic>
#include <cstring>

namespace tavol {
namespace foundation {

namespace {

class SystemAddressResolver : public IAddressResolver {
public:
    tavol::vector<Address> resolve(const char* host, const char* service, int family) override
    {
        addrinfo hints{};
        hints.ai_flags = AI_PASSIVE;
        hints.ai_family = family;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* pFound = nullptr;
        tavol::vector<Address> addresses;
        if (::getaddrinfo(host, service, &hints, &pFound) != 0) {
            return addresses;
        }
        for (const addrinfo* pEntry = pFound; pEntry != nullptr; pEntry = pEntry->ai_next) {
            if (pEntry->ai_addrlen > sizeof(sockaddr_storage)) {
                continue;
            }
            Address address;
            address.family = pEntry->ai_family;
            address.socketType = pEntry->ai_socktype;
            address.protocol = pEntry->ai_protocol;
            std::memcpy(&address.address, pEntry->ai_addr, pEntry->ai_addrlen);
            address.length = pEntry->ai_addrlen;
            addresses.push_back(address);
        }
        ::freeaddrinfo(pFound);
        return addresses;
    }
};

SystemAddressResolver& systemResolver()
{
    static SystemAddressResolver s_resolver;
    return s_resolver;
}

std::atomic<IAddressResolver*>& installedResolver()
{
    static std::atomic<IAddressResolver*> s_pResolver{nullptr};
    return s_pResolver;
}

} // namespace

tavol::vector<IAddressResolver::Address> AddressResolver::resolve(const char* host, const char* service,
                                                                  int family)
{
    return getResolver().resolve(host, service, family);
}

void AddressResolver::setResolver(IAddressResolver* resolver)
{
    installedResolver().store(resolver);
}

IAddressResolver& AddressResolver::getResolver()
{
    IAddressResolver* pResolver = installedResolver().load();
    return pResolver != nullptr ? *pResolver : systemResolver();
}

} // namespace foundation
} // namespace tavol
