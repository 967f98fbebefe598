#pragma once

#include "platform/android/appsflyer/AppsFlyer.h"

namespace jqv::appsflyer {

// The analytics contract over the app's Java class AppsFlyerJNI. A missing class or method makes
// no call and logs nothing.
class AppsFlyer::AppsFlyerImpl : public IContract {
public:
    void sendEvent(const char* name, const char* value) override;
    // The values reach Java as a java/util/HashMap filled in key order.
    void sendEvent(const char* name, const std::map<std::string, std::string>& values) override;
    void start() override;
};

} // namespace jqv::appsflyer
