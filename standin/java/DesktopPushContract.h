#pragma once

#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaThread.h"

#include <mutex>
#include <string>
#include <vector>

namespace standin {

// The app's push class "com/tornav/jqv/push_notification/PushNotificationContract" on the desktop:
// a registration that starts answers later on the Java thread through the native entry table with
// a scripted result and device id. Any thread.
class DesktopPushContract {
public:
    static constexpr const char* kClass = "com/tornav/jqv/push_notification/PushNotificationContract";

    DesktopPushContract(FakeJavaCaller& java, JavaThread& thread);

    // Whether registerDevice starts (true until told otherwise), and the result (1 is success) and
    // device id it then reports; (1, "desktop-device-<n>") until told otherwise.
    void setRegistration(bool starts, int result, const std::string& deviceId);
    void setUnregisterAnswer(bool answer);
    // The sender ids set, in order.
    std::vector<std::string> senderIds() const;

private:
    bool registerDevice();

    JavaThread& m_thread;
    mutable std::mutex m_mutex; // Guards every member below.
    bool m_starts = true;
    int m_result = 1;
    std::string m_deviceId;
    bool m_unregisterAnswer = true;
    std::vector<std::string> m_senderIds;
    unsigned m_registrations = 0;
};

} // namespace standin
