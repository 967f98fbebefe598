/*
 * Answers option queries from the command line that GameInformation holds; options not given read
 * as their defaults.
 */
#include "startup/GameCommandLine.h"

#include "startup/GameInformation.h"

namespace jqv {

bool GameCommandLine::exist(const std::string& name)
{
    return GameInformation::getCmdlineOption().isExist(name);
}

std::string GameCommandLine::getText(const std::string& name)
{
    return GameInformation::getCmdlineOption().getText(name);
}

} // namespace jqv
