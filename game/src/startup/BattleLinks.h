#pragma once

#include "base/port/InstalledPort.h"

#include <memory>
#include <vector>

namespace jqv {

// The battle's adapters onto the network's and the battle scene's ports, the item model behind the
// battle's item display, and the scene manager's hook that makes the battle's scene hub, installed for
// the life of this object; the start-up keeps it with its links' other ports.
class BattleLinks : public PortInstallation {
public:
    BattleLinks();
    ~BattleLinks() override;

private:
    std::vector<std::unique_ptr<PortInstallation>> m_ports;
};

} // namespace jqv
