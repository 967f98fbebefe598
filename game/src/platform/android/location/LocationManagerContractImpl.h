#pragma once

#include "platform/android/location/IContract.h"

namespace jqv::location {

// The platform contract over the app's Java class "com/tornav/jqv/location/LocationManagerContract":
// a start schedules the per-frame delivery of the reports and asks Java for updates; a stop takes
// the delivery off the scheduler and asks Java to stop. Main thread, except pushEvent.
class LocationManagerContractImpl : public IContract {
public:
    static LocationManagerContractImpl* create();

    bool enableLocationService() override;
    void startUpdatingLocation(LocationCallback callback, bool flag) override;
    void stopUpdatingLocation() override;

protected:
    LocationManagerContractImpl() = default;
    ~LocationManagerContractImpl() override;
};

} // namespace jqv::location
