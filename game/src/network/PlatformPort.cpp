/*
 * Holds the one installed PlatformPort, created on first use; install destroys the old port, so
 * references from get() must not outlive it.
 */
#include "network/PlatformPort.h"

namespace jqv {

std::unique_ptr<PlatformPort>& PlatformPort::installed()
{
    static std::unique_ptr<PlatformPort> port = std::make_unique<PlatformPort>();
    return port;
}

PlatformPort& PlatformPort::get()
{
    return *installed();
}

void PlatformPort::install(std::unique_ptr<PlatformPort> port)
{
    installed() = port ? std::move(port) : std::make_unique<PlatformPort>();
}

} // namespace jqv
