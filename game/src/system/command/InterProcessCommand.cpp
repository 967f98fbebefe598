/*
 * Static front for the InterProcessCommandImpl singleton, which stores the parameters and owns the
 * event. Every call goes straight through, so all users share the same commands and listeners.
 */
#include "system/command/InterProcessCommand.h"

#include "system/command/InterProcessCommandImpl.h"

namespace jqv {

void InterProcessCommand::setURI(const std::string& uri)
{
    InterProcessCommandImpl::getInstance().setURI(uri);
}

std::optional<std::string> InterProcessCommand::getParamater(const std::string& command,
                                                             const std::string& key)
{
    return InterProcessCommandImpl::getInstance().getParamater(command, key);
}

bool InterProcessCommand::isExist(const std::string& command, const std::string& key)
{
    // Tests the optional and not the text, so a key received with an empty value, as in "id=",
    // still exists.
    return InterProcessCommandImpl::getInstance().getParamater(command, key).has_value();
}

InterProcessCommand::CommandEvent& InterProcessCommand::getEvent()
{
    return InterProcessCommandImpl::getInstance().getEvent();
}

} // namespace jqv
