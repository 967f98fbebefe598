#include "platform/android/push_notification/RegistrationInfo.h"

#include "base/logging/Log.h"
#include "base/platform/Application.h"

#include "engine/settings/UserDefaults.h"

namespace jqv::push_notification {

void RegistrationInfo::load()
{
    const engine::UserDefaults* pDefaults = engine::UserDefaults::getInstance();
    m_deviceID = pDefaults ? pDefaults->getStringForKey(kDeviceIdKey) : std::string();
    m_clientVersion = pDefaults ? pDefaults->getStringForKey(kClientVersionKey) : std::string();
    log::push(log::PushNotification, log::Information,
              "[ push notification ] loaded registration info. deviceID:%s clientVersion:%s",
              describeToken(m_deviceID).c_str(), m_clientVersion.c_str());
}

void RegistrationInfo::save()
{
    m_clientVersion = application::GetServiceVersion();
    if (engine::UserDefaults* pDefaults = engine::UserDefaults::getInstance()) {
        pDefaults->setStringForKey(kDeviceIdKey, m_deviceID);
        pDefaults->setStringForKey(kClientVersionKey, m_clientVersion);
        // The store keeps values in memory until flushed; the id must outlive the process.
        pDefaults->flush();
    }
    log::push(log::PushNotification, log::Information,
              "[ push notification ] saved registration info. deviceID:%s clientVersion:%s",
              describeToken(m_deviceID).c_str(), m_clientVersion.c_str());
}

std::string describeToken(const std::string& token)
{
    return token.empty() ? std::string("<none>") : "<redacted " + std::to_string(token.size()) + " chars>";
}

} // namespace jqv::push_notification
