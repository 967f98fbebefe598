#pragma once

#include "gui/port/CommandLinePort.h"

namespace jqv {

// The command line the program was started with, as the game information parsed it.
class GuiGameCommandLine : public CommandLinePort {
public:
    bool exist(const std::string& name) override;
    std::string getText(const std::string& name) override;
};

} // namespace jqv
