#pragma once

#include "platform/android/location/IContract.h"
#include "platform/android/location/LocationTypes.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace jqv::location {

// One-shot device location: the first request starts the platform's updates, the first report
// answers every waiting request and stops them again, and a request that waits past its time-out
// is answered with TimedOut by a check that runs every second on the engine's monotonic clock.
// Main thread, except the platform's report entries.
class LocationManager : public engine::Ref {
public:
    static constexpr const char* kTimeoutCheckKey = "locationServiceRequestTimeoutCheck";

    // Made on first use.
    static std::shared_ptr<LocationManager> getInstance();
    // The platform contract, made on first use.
    static std::shared_ptr<IContract> Contract();
    // Puts another platform contract in place of the Android one, before the first request: a
    // platform whose service may refuse to start.
    static void installContract(std::shared_ptr<IContract> pContract);
    // Drops the manager and its contract (their updates stop, waiting requests are dropped); the
    // next getInstance makes them again. The process never needs it; tests start afresh with it.
    static void terminate();

    // Any thread: the platform's reports. Before the contract exists nothing has asked for a
    // location, so a report is logged and dropped.
    static void onPlatformLocation(bool success, float latitude, float longitude);
    static void onPlatformDisabled();
    static void onPlatformMock();

    // True when the updates run for the request (started now or already running); false when the
    // service did not start, and the request waits for a later start or a cancel. `flag` reaches
    // the platform unchanged.
    bool requestLocation(OperateReason reason, LocationCallback callback, long timeoutSeconds, bool flag);
    void cancelRequestLocation(OperateReason reason);

    bool enableLocationService();
    void disableLocationService();
    void startUpdatingLocation(LocationCallback callback, bool flag);
    void stopUpdatingLocation();
    void onLocationObtained(ResultCode code, const LatLng& position);
    void locationServiceRequestTimeoutCheck(float delta);

    bool isEnabled() const { return m_enabled; }
    std::size_t getWaitingCount() const { return m_requests.size(); }

protected:
    LocationManager() = default;
    ~LocationManager() override;

private:
    struct Request {
        OperateReason reason;
        LocationCallback callback;
        long timeoutSeconds;
        std::int64_t deadline;
        bool flag;
    };

    static std::int64_t nowSeconds();
    static void pushPlatformEvent(const LocationEventQue& record);
    bool startService(bool flag);

    bool m_enabled = false;
    std::vector<Request> m_requests;
};

} // namespace jqv::location
