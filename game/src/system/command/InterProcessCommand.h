#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace jqv {

// Commands that other apps and web pages send through launch URIs of the app's scheme. Every
// command's parameters accumulate for the process; each URI is announced with its own parameters.
// Main thread only.
class InterProcessCommand {
public:
    using Parameters = std::unordered_map<std::string, std::string>;
    using CommandDelegate = event::Delegate<void(const std::string& command, const Parameters& parameters)>;
    using CommandEvent = event::Event<CommandDelegate>;

    InterProcessCommand() = delete;

    // A URI that does not parse is logged and ignored.
    static void setURI(const std::string& uri);
    // The value last received for the key with that command.
    static std::optional<std::string> getParamater(const std::string& command, const std::string& key);
    static bool isExist(const std::string& command, const std::string& key);
    static CommandEvent& getEvent();
};

} // namespace jqv
