#pragma once

#include "platform/android/appsflyer/IContract.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jqv::appsflyer {

// Reports in-app events to the install-analytics service through the app's Java helper. Every
// event carries the publisher open id under "open id", which no caller's value replaces. Main thread.
class AppsFlyer {
public:
    class AppsFlyerImpl;
    using Values = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<AppsFlyer> getInstance();
    // The values in the caller's order; of two with one key the first is sent.
    static void sendEvent(const std::string& name, const Values& values);
    static IContract& contract();
};

} // namespace jqv::appsflyer
