#pragma once

#include "network/LoginServices.h"

namespace jqv {

// The login flow's services that the platform integration answers: the client version check with
// its pop-up, the publisher platform's login method and log-out, the analytics events, the device
// description, the app's keychain and the push registration's end at an account hand-over. The rest
// keeps the defaults.
class PlatformLoginServices : public LoginServices {
public:
    int checkServiceVersion() override;
    void notifyVersion(int result, std::function<void()> onClosed) override;
    int getLoginMethod() const override;
    void logOutPublisher() override;
    void sendAnalyticsEvent(const std::string& name, const AnalyticsValues& values) override;
    std::string getDeviceModel() const override;
    std::string getOSVersion() const override;
    std::string getKeychainValue(const std::string& key) const override;
    void setKeychainValue(const std::string& key, const std::string& value) override;
    void unregisterPushDevice() override;
};

} // namespace jqv
