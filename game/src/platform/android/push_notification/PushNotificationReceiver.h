#pragma once

#include "network/port/PushNotificationPort.h"

namespace jqv::push_notification {

// The session's push answers, handed to the push registration.
class PushNotificationReceiver : public PushNotificationPort {
public:
    void receiveRegistrationInfo(int result) override;
    void receivePushNotiicationOptionUpdate(int result) override;
};

} // namespace jqv::push_notification
