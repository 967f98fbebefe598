#include "platform/android/session/PlatformLoginServices.h"

#include "base/platform/Keychain.h"
#include "base/platform/SystemInformation.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "platform/android/push_notification/PushNotification.h"
#include "platform/android/version/ClientVersion.h"
#include "platform/android/version/Notification.h"

namespace jqv {

int PlatformLoginServices::checkServiceVersion()
{
    return client_version::CheckServiceVersion();
}

void PlatformLoginServices::notifyVersion(int result, std::function<void()> onClosed)
{
    client_version::Notification::notifyMessage(result, std::move(onClosed));
}

int PlatformLoginServices::getLoginMethod() const
{
    return queldaWrapper::IsLogin();
}

void PlatformLoginServices::logOutPublisher()
{
    queldaWrapper::Logout();
}

void PlatformLoginServices::sendAnalyticsEvent(const std::string& name, const AnalyticsValues& values)
{
    appsflyer::AppsFlyer::sendEvent(name, values);
}

std::string PlatformLoginServices::getDeviceModel() const
{
    return systeminformation::GetDeviceModel();
}

std::string PlatformLoginServices::getOSVersion() const
{
    return systeminformation::GetOSVersion();
}

std::string PlatformLoginServices::getKeychainValue(const std::string& key) const
{
    return keychain::Read(key);
}

void PlatformLoginServices::setKeychainValue(const std::string& key, const std::string& value)
{
    keychain::Write(key, value);
}

void PlatformLoginServices::unregisterPushDevice()
{
    push_notification::PushNotification::getInstance()->unregisterDevice();
}

} // namespace jqv
