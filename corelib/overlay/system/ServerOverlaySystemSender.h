#pragma once

#include "corelib/net/system/SystemSender.h"

namespace OverlaySystem {

// Sends units of the OverlaySystem contract from the accepting side. The side has no procedure
// of its own to send; a server program hands `send` what ServerOverlaySystemProcedureJSONGenerator
// wrote.
class ServerOverlaySystemSender : public System::SystemSender {
public:
    ServerOverlaySystemSender();
};

} // namespace OverlaySystem
