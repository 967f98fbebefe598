#pragma once

#include "network/port/HudPort.h"

#include <string>

namespace jqv {

// The HUD's answers to what the network receivers hand it.
class HudPortReceiver : public HudPort {
public:
    // An information message for the notify queue.
    void addMessage(const std::string& message, int notifyKind) override;
};

} // namespace jqv
