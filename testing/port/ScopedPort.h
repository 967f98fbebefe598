#pragma once

#include <memory>

namespace testkit {

// Installs a port for the life of a scope and puts the registry's default back when the scope ends.
// The registry is the one the port's namespace names through a free `installPort(std::unique_ptr<Port>)`,
// for which a null port restores the default.
template <class Port> class ScopedPort {
public:
    template <class Installed> explicit ScopedPort(std::unique_ptr<Installed> port) : m_port(*port)
    {
        installPort(std::unique_ptr<Port>(std::move(port)));
    }
    ~ScopedPort() { installPort(std::unique_ptr<Port>()); }
    ScopedPort(const ScopedPort&) = delete;
    ScopedPort& operator=(const ScopedPort&) = delete;

    Port& operator*() const { return m_port; }

private:
    Port& m_port;
};

} // namespace testkit
