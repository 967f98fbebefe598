#pragma once

#include "base/port/FeaturePorts.h"

#include <memory>

namespace jqv {

// One port installed in the registry; ending it puts the port's default back.
class PortInstallation {
public:
    PortInstallation() = default;
    virtual ~PortInstallation() = default;
    PortInstallation(const PortInstallation&) = delete;
    PortInstallation& operator=(const PortInstallation&) = delete;
};

// Installs an implementation of `Port` for the life of this object; the start-up keeps one per port it
// wires and a test keeps one for a scope (testkit::ScopedPort).
template <class Port> class InstalledPort : public PortInstallation {
public:
    template <class Installed> explicit InstalledPort(std::unique_ptr<Installed> pPort) : m_port(*pPort)
    {
        FeaturePorts::install(std::unique_ptr<Port>(std::move(pPort)));
    }
    ~InstalledPort() override { FeaturePorts::install(std::unique_ptr<Port>()); }

    Port& operator*() const { return m_port; }

private:
    Port& m_port;
};

// The installation of `pPort` behind `Port`, to be kept with others of different ports.
template <class Port, class Installed>
std::unique_ptr<PortInstallation> installed(std::unique_ptr<Installed> pPort)
{
    return std::make_unique<InstalledPort<Port>>(std::move(pPort));
}

} // namespace jqv
