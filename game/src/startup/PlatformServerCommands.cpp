#include "startup/PlatformServerCommands.h"

#include "platform/android/intent/IntentMaker.h"

namespace jqv {

void PlatformServerCommands::openApplicationFromLuaFile(const std::string& scriptName,
                                                        const std::string& parameter)
{
    IntentMaker::getInstance()->openApplicationFromLuaFile(scriptName, parameter);
}

} // namespace jqv
