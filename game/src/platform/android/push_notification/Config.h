#pragma once

#include <functional>
#include <string>

namespace jqv::push_notification::config {

// The push configuration of the game web API: whether push is on, and the sender id the push
// platform registers with.
class Config {
public:
    Config() = default;
    Config(bool enabled, std::string senderID) : m_enabled(enabled), m_senderID(std::move(senderID)) {}

    bool getEnabled() const { return m_enabled; }
    const std::string& getSenderID() const { return m_senderID; }
    std::string toString() const;

private:
    bool m_enabled = false;
    std::string m_senderID;
};

using ConfigCallback = std::function<void(const Config& config)>;

// Asks the web API for the configuration of this platform; the callback runs on the main thread
// with it, or with a disabled one when the answer is not 200. True when asked; false, asking
// nothing, when the web API refused the request.
bool requestGetConfig(ConfigCallback callback);
// A JSON object with the boolean "enabled" and the string "project_no" (the sender id); anything
// else is logged and gives a disabled configuration.
Config parseConfigFromJSON(const std::string& text);

} // namespace jqv::push_notification::config
