#pragma once

#include "network/port/ServerCommandPort.h"

namespace jqv {

// The platform integration's answers to the server's commands: another application opened through
// an intent script, and the review prompt. The other commands keep the port's defaults until their
// features exist.
class PlatformServerCommands : public ServerCommandPort {
public:
    void openApplicationFromLuaFile(const std::string& scriptName, const std::string& parameter) override;
    void showReviewDialog(int reason) override;
};

} // namespace jqv
