/*
 * Keeps one LoginPort, built on first use; installing null puts back a default one, so `get` has
 * something to dereference.
 */
#include "network/LoginPort.h"

namespace jqv {

std::unique_ptr<LoginPort>& LoginPort::installed()
{
    static std::unique_ptr<LoginPort> port = std::make_unique<LoginPort>();
    return port;
}

LoginPort& LoginPort::get()
{
    return *installed();
}

void LoginPort::install(std::unique_ptr<LoginPort> port)
{
    installed() = port ? std::move(port) : std::make_unique<LoginPort>();
}

} // namespace jqv
