#pragma once

#include "base/port/InstalledPort.h"

namespace testkit {

// Installs a port for the life of a scope and puts the registry's default back when the scope ends.
template <class Port> using ScopedPort = jqv::InstalledPort<Port>;

} // namespace testkit
