#pragma once

#include <string>

namespace jqv::push_notification {

// The device id the push platform gave and the client version it was saved with, kept in the
// engine's user defaults. The device id is a push token: it never reaches the log.
class RegistrationInfo {
public:
    static constexpr const char* kDeviceIdKey = "push_notification_device_id";
    static constexpr const char* kClientVersionKey = "push_notification_client_version";

    virtual ~RegistrationInfo() = default;

    const std::string& getDeviceID() const { return m_deviceID; }
    void setDeviceID(const std::string& deviceID) { m_deviceID = deviceID; }
    const std::string& getClientVersion() const { return m_clientVersion; }

    // Empty texts where the user defaults hold none.
    void load();
    // Stamps the current service version and writes both texts through to the file.
    void save();

private:
    std::string m_deviceID;
    std::string m_clientVersion;
};

// What the log says of a push token: whether there is one and its length.
std::string describeToken(const std::string& token);

} // namespace jqv::push_notification
