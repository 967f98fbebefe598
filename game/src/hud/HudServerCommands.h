#pragma once

#include "network/port/ServerCommandPort.h"

namespace jqv {

// The HUD's answers to the server's commands: telop lists go to the telop box. The rest keeps the
// port's defaults.
class HudServerCommands : public ServerCommandPort {
public:
    void syncTelops(const GmClProto::t_TelopElements& telops) override;
};

} // namespace jqv
