#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "platform/android/push_notification/Config.h"
#include "platform/android/push_notification/IPushNotificationEventListener.h"
#include "platform/android/push_notification/RegisterDeviceResult.h"
#include "platform/android/push_notification/RegistrationInfo.h"
#include "platform/android/push_notification/SyncOptionResult.h"

#include "engine/base/Ref.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace GmClProto {
class t_PushNotificationOptionArray;
}

namespace jqv::push_notification {

// The device's push registration: at the game's first begin it asks the web API for the push
// configuration, hands the sender id to the push platform, waits for the device id, stores it and
// registers it with the game server together with the player's push option; the option is synced
// again when the player changes it. Results are published on the two events. The platform answers
// on a Java thread; its answer runs as a job on the main thread. Main thread, except getInstance
// and onRegistered.
class PushNotification : public engine::Ref, public IPushNotificationEventListener {
public:
    enum class EventType { RegisterDevice = 0, SyncOption = 1 };

    using RegisterDeviceDelegate = event::Delegate<void(const std::shared_ptr<RegisterDeviceResult>&)>;
    using SyncOptionDelegate = event::Delegate<void(const std::shared_ptr<SyncOptionResult>&)>;
    using Job = std::function<void()>;

    static constexpr int kPlatformType = 2;

    // Made on first use. Any thread.
    static std::shared_ptr<PushNotification> getInstance();

    void initialize();
    // Drops the listeners, the platform's listener and the per-frame update; the next getInstance
    // makes a fresh singleton.
    void terminate();

    // True when the configuration was asked for; false, asking nothing, while a configuration
    // request is under way or when the web API refused the request.
    bool registerDevice();
    void syncOptionWithServer();
    // True when the platform unregistered the device, whose stored id is then forgotten; false when
    // it refused, leaving the id as it was.
    bool unregisterDevice();
    // The game server's answers (e_PushNotificationResult values).
    void receiveRegistrationInfo(int result);
    void receivePushNotiicationOptionUpdate(int result);
    const std::string& getDeviceID() const { return m_pRegistrationInfo->getDeviceID(); }
    bool isBusy() const { return m_busy; }

    // Java thread: queues the answer as a job for the main thread.
    void onRegistered(bool success, const std::string& deviceID) override;

    void update(float delta);

    event::Event<RegisterDeviceDelegate> registerDeviceEvent{m_registerDevice};
    event::Event<SyncOptionDelegate> syncOptionEvent{m_syncOption};

protected:
    PushNotification();
    ~PushNotification() override;

private:
    void onGetConfig(const config::Config& config);
    void onRegisteredJob(bool success, const std::string& deviceID);
    void requestRegistrationInfo();
    void dispatchEvent(EventType type, bool success);
    void addJob(Job job);
    // Runs the jobs queued so far, in order. When a Java thread holds the queue it waits for the
    // next frame. The batch is taken out under the lock and run after it is dropped, so a job may
    // reach the platform, whose answer queues the next job.
    void execJob();
    static GmClProto::t_PushNotificationOptionArray generateProtoOptionArray();

    RegisterDeviceDelegate m_registerDevice;
    SyncOptionDelegate m_syncOption;
    std::shared_ptr<RegistrationInfo> m_pRegistrationInfo;
    bool m_busy = false;

    std::deque<Job> m_processingJobs; // Main thread only.
    std::mutex m_jobMutex;            // Guards m_incomingJobs.
    std::deque<Job> m_incomingJobs;
};

} // namespace jqv::push_notification
