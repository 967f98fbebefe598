#pragma once

#include "platform/android/location/LocationTypes.h"

#include "engine/base/Ref.h"

#include <deque>
#include <mutex>

namespace jqv::location {

// The platform's location service. Its reports arrive on Java threads through pushEvent and reach
// the installed callback on the main thread, once a frame.
class IContract : public engine::Ref {
public:
    virtual bool enableLocationService() = 0;
    // Main thread: installs the callback (replacing the previous one) and starts the updates.
    virtual void startUpdatingLocation(LocationCallback callback, bool flag) = 0;
    virtual void stopUpdatingLocation() = 0;

    // Any thread.
    void pushEvent(const LocationEventQue& record);
    // Main thread, every frame while the updates run: delivers the reports queued so far, in order.
    // When a Java thread holds the queue it waits for the next frame. The batch is taken out under
    // the lock and delivered after it is dropped, so a callback may ask again, even when the Java
    // side answers that at once.
    void dispatchEvent();
    void update(float delta);
    void fetchLocationRequestCallbackFunction(ResultCode code, float latitude, float longitude);

protected:
    IContract() = default;
    ~IContract() override = default;

    void setCallback(LocationCallback callback) { m_callback = std::move(callback); }

private:
    // Main thread only.
    LocationCallback m_callback;
    std::deque<LocationEventQue> m_processing;

    std::mutex m_mutex; // Guards m_incoming.
    std::deque<LocationEventQue> m_incoming;
};

} // namespace jqv::location
