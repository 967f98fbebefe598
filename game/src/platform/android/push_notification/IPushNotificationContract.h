#pragma once

#include "platform/android/push_notification/IPushNotificationEventListener.h"

#include <memory>
#include <string>

namespace jqv::push_notification {

// The push platform: registration and its answer, which reaches the listener on a Java thread.
class IPushNotificationContract {
public:
    virtual ~IPushNotificationContract() = default;

    virtual void initialize(std::shared_ptr<IPushNotificationEventListener> pListener) = 0;
    virtual void terminate() = 0;
    // True when the registration started; the device id comes through the listener.
    virtual bool registerDevice() = 0;
    virtual bool unregisterDevice() = 0;
    // Any thread. Null before initialize and after terminate.
    virtual std::shared_ptr<IPushNotificationEventListener> getEventListener() = 0;
    virtual void setSenderID(const std::string& senderID) {}
};

// The one contract of the process, made on first use. Any thread.
IPushNotificationContract& contract();

// The platform's registration answer (any thread): 1 is success; no device id is "". With no
// listener (before initialize or after terminate) the answer is logged and dropped.
void onPlatformRegistered(int result, const std::string& deviceID);

} // namespace jqv::push_notification
