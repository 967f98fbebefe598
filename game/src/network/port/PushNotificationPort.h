#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// The game server's answers to the push registration and to the push option update, as the
// e_PushNotificationResult value; the platform integration installs its own. The default only logs.
class PushNotificationPort {
public:
    static constexpr const char* kName = "PushNotificationPort";

    virtual ~PushNotificationPort() = default;

    virtual void receiveRegistrationInfo(int result) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void receivePushNotiicationOptionUpdate(int result)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
