#include "platform/android/location/LocationManagerContractImpl.h"

#include "base/logging/Log.h"

#include "engine/loop/Director.h"
#include "standin/java/JavaCallers.h"

namespace jqv::location {

namespace {

constexpr const char* kContractClass = "com/tornav/jqv/location/LocationManagerContract";
constexpr int kLocalFrameCapacity = 10;

} // namespace

LocationManagerContractImpl* LocationManagerContractImpl::create()
{
    return new LocationManagerContractImpl();
}

LocationManagerContractImpl::~LocationManagerContractImpl()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

bool LocationManagerContractImpl::enableLocationService()
{
    return true;
}

void LocationManagerContractImpl::startUpdatingLocation(LocationCallback callback, bool flag)
{
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, 0, false);
    setCallback(std::move(callback));
    standin::JavaCallers::call(standin::JavaCall{kContractClass,
                                                 "startUpdatingLocation",
                                                 "(Z)V",
                                                 {standin::JValue::boolean(flag)},
                                                 false,
                                                 kLocalFrameCapacity});
    log::push(log::Platform, log::Information, "[JNI startUpdatingLocation]");
}

void LocationManagerContractImpl::stopUpdatingLocation()
{
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    standin::JavaCallers::call(
        standin::JavaCall{kContractClass, "stopUpdatingLocation", "()V", {}, false, kLocalFrameCapacity});
    log::push(log::Platform, log::Information, "[JNI stopUpdatingLocation]");
}

} // namespace jqv::location
