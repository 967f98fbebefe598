#pragma once

#include "corelib/net/system/SystemSender.h"

namespace OverlaySystem {

// Sends the connecting side's procedures as units of the OverlaySystem contract.
class ClientOverlaySystemSender : public System::SystemSender {
public:
    ClientOverlaySystemSender();

    void joinNetwork(tavol::Connection* connection, const Destinations& destinations,
                     const tavol::string& name);
};

} // namespace OverlaySystem
