#pragma once

#include <string>

namespace jqv::push_notification {

// The push platform's answer to a registration. Called on a Java thread.
class IPushNotificationEventListener {
public:
    virtual ~IPushNotificationEventListener() = default;

    virtual void onRegistered(bool success, const std::string& deviceID) {}
};

} // namespace jqv::push_notification
