/*
 * Holds the state behind InterProcessCommand: the parameters gathered per command, and the
 * delegate and event that connect listeners to setURI. Calls through getInstance share one object,
 * so what one URI stored stays readable after the next.
 */
#pragma once

#include "system/command/InterProcessCommand.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace jqv {

class InterProcessCommandImpl {
public:
    using Parameters = InterProcessCommand::Parameters;

    static InterProcessCommandImpl& getInstance();

    InterProcessCommandImpl();
    InterProcessCommandImpl(const InterProcessCommandImpl&) = delete;
    InterProcessCommandImpl& operator=(const InterProcessCommandImpl&) = delete;

    void setURI(const std::string& uri);
    std::optional<std::string> getParamater(const std::string& command, const std::string& key) const;
    InterProcessCommand::CommandEvent& getEvent() { return m_event; }

private:
    // Splits at "&", drops empty tokens, percent-decodes key and value.
    static Parameters parseQuery(const std::string& query, Parameters& stored);

    // Maps the command to its keys and values. New URIs merge into an entry and do not clear it.
    std::unordered_map<std::string, Parameters> m_commands;
    // Declared before m_event because members are built in declaration order and the constructor
    // passes this delegate to the event.
    InterProcessCommand::CommandDelegate m_delegate;
    InterProcessCommand::CommandEvent m_event;
};

} // namespace jqv
