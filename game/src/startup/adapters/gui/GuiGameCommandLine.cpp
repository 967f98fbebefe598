/*
 * Answers command line queries from the option object held by GameInformation, asking it anew on
 * each call.
 */
#include "startup/adapters/gui/GuiGameCommandLine.h"

#include "startup/GameInformation.h"

namespace jqv {

bool GuiGameCommandLine::exist(const std::string& name)
{
    return GameInformation::getCmdlineOption().isExist(name);
}

std::string GuiGameCommandLine::getText(const std::string& name)
{
    return GameInformation::getCmdlineOption().getText(name);
}

} // namespace jqv
