#pragma once

#include "platform/android/push_notification/IPushNotificationContract.h"

#include <mutex>

namespace jqv::push_notification {

// The push contract over the app's Java class
// "com/tornav/jqv/push_notification/PushNotificationContract", a singleton whose methods run in a
// local frame of 10. A missing class or method gives false or no call. Main thread, except
// getEventListener.
class PushNotificationContractJni : public IPushNotificationContract {
public:
    void initialize(std::shared_ptr<IPushNotificationEventListener> pListener) override;
    void terminate() override;
    bool registerDevice() override;
    bool unregisterDevice() override;
    std::shared_ptr<IPushNotificationEventListener> getEventListener() override;
    void setSenderID(const std::string& senderID) override;

private:
    // The Java thread of the answer reads the listener while the main thread sets it.
    std::mutex m_mutex; // Guards m_pListener.
    std::shared_ptr<IPushNotificationEventListener> m_pListener;
};

} // namespace jqv::push_notification
