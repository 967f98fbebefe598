#pragma once

#include "network/port/ServerCommandPort.h"

namespace jqv {

// The HUD's answers to the server's commands: telop lists go to the telop box, warnings to the
// pending warnings and their window. The rest keeps the port's defaults.
class HudServerCommands : public ServerCommandPort {
public:
    void syncTelops(const GmClProto::t_TelopElements& telops) override;
    void addWarning(unsigned requestId, const WarningReceiveInfo& info) override;
    void closeWarningWindow(unsigned requestId) override;
    void enableWarningWindow(unsigned requestId) override;
};

} // namespace jqv
