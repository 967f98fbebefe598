#include "platform/android/location/LocationManager.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "platform/android/location/LocationManagerContractImpl.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/time/Clock.h"

#include <mutex>

namespace jqv::location {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

struct Instances {
    std::mutex mutex; // Guards pManager and pContract.
    std::shared_ptr<LocationManager> pManager;
    std::shared_ptr<IContract> pContract;
};

Instances& instances()
{
    static Instances s_instances;
    return s_instances;
}

} // namespace

std::shared_ptr<LocationManager> LocationManager::getInstance()
{
    Instances& held = instances();
    std::lock_guard<std::mutex> lock(held.mutex);
    if (!held.pManager) {
        held.pManager = cc_adopt_shared(new LocationManager());
    }
    return held.pManager;
}

std::shared_ptr<IContract> LocationManager::Contract()
{
    Instances& held = instances();
    std::lock_guard<std::mutex> lock(held.mutex);
    if (!held.pContract) {
        held.pContract = cc_adopt_shared<IContract>(LocationManagerContractImpl::create());
    }
    return held.pContract;
}

void LocationManager::installContract(std::shared_ptr<IContract> pContract)
{
    Instances& held = instances();
    std::lock_guard<std::mutex> lock(held.mutex);
    held.pContract = std::move(pContract);
}

void LocationManager::terminate()
{
    Instances& held = instances();
    std::shared_ptr<LocationManager> pManager;
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        pManager = held.pManager;
    }
    if (pManager) {
        pManager->disableLocationService();
    }
    std::shared_ptr<IContract> pContract;
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        held.pManager.reset();
        pContract = std::move(held.pContract);
    }
}

void LocationManager::pushPlatformEvent(const LocationEventQue& record)
{
    Instances& held = instances();
    std::lock_guard<std::mutex> lock(held.mutex);
    if (!held.pContract) {
        log::push(log::Location, log::Information,
                  "A location report came before any request; it is dropped.");
        return;
    }
    held.pContract->pushEvent(record);
}

void LocationManager::onPlatformLocation(bool success, float latitude, float longitude)
{
    pushPlatformEvent(
        LocationEventQue{success ? ResultCode::Obtained : ResultCode::Failed, latitude, longitude});
}

void LocationManager::onPlatformDisabled()
{
    pushPlatformEvent(LocationEventQue{ResultCode::ServiceDisabled, 0.0f, 0.0f});
}

void LocationManager::onPlatformMock()
{
    pushPlatformEvent(LocationEventQue{ResultCode::MockLocation, 0.0f, 0.0f});
}

LocationManager::~LocationManager()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

std::int64_t LocationManager::nowSeconds()
{
    // Monotonic, so that a step of the wall clock neither ends every request nor none.
    return engine::Clock::current().monotonicNanoseconds() / kNanosecondsPerSecond;
}

bool LocationManager::requestLocation(OperateReason reason, LocationCallback callback, long timeoutSeconds,
                                      bool flag)
{
    m_requests.push_back(
        Request{reason, std::move(callback), timeoutSeconds, nowSeconds() + timeoutSeconds, flag});
    if (m_enabled) {
        return true;
    }
    return startService(flag);
}

bool LocationManager::startService(bool flag)
{
    if (!enableLocationService()) {
        log::push(log::Location, log::Error, "[FAILED] Start up LocationManager");
        return false;
    }
    const engine::RefPtr<LocationManager> pSelf(this);
    startUpdatingLocation(
        [pSelf](ResultCode code, const LatLng& position) { pSelf->onLocationObtained(code, position); },
        flag);
    engine::Director::getInstance().getScheduler().schedule(
        [this](float delta) { locationServiceRequestTimeoutCheck(delta); }, this, 1.0f, false,
        kTimeoutCheckKey);
    return true;
}

bool LocationManager::enableLocationService()
{
    if (m_enabled) {
        return true;
    }
    m_enabled = Contract()->enableLocationService();
    log::push(log::Location, log::Information, "LocationManager enableLocationService()");
    return m_enabled;
}

void LocationManager::disableLocationService()
{
    if (!m_enabled) {
        return;
    }
    stopUpdatingLocation();
    m_enabled = false;
    engine::Director::getInstance().getScheduler().unschedule(kTimeoutCheckKey, this);
    m_requests.clear();
    log::push(log::Location, log::Information, "LocationManager::disableLocationService()");
}

void LocationManager::startUpdatingLocation(LocationCallback callback, bool flag)
{
    log::push(log::Location, log::Information, "LocationManager::startUpdatingLocation()");
    Contract()->startUpdatingLocation(std::move(callback), flag);
}

void LocationManager::stopUpdatingLocation()
{
    log::push(log::Location, log::Information, "LocationManager::stopUpdatingLocation()");
    Contract()->stopUpdatingLocation();
}

void LocationManager::onLocationObtained(ResultCode code, const LatLng& position)
{
    const engine::RefPtr<LocationManager> pKeep(this);
    // Taken out first: a callback that asks again appends to an empty list, and its request is
    // served by a fresh start below instead of being dropped by the stop.
    std::vector<Request> answered;
    answered.swap(m_requests);
    if (answered.empty()) {
        log::push(log::Location, log::Information, "[EMPTY] locationServiceRequest");
    } else {
        for (const Request& request : answered) {
            request.callback(code, position);
        }
        log::push(log::Location, log::Information, "[COMPLETE] locationServiceRequest(%d)",
                  static_cast<int>(answered.size()));
    }
    std::vector<Request> askedMeanwhile;
    askedMeanwhile.swap(m_requests);
    disableLocationService();
    if (!askedMeanwhile.empty()) {
        const bool flag = askedMeanwhile.front().flag;
        m_requests = std::move(askedMeanwhile);
        startService(flag);
    }
}

void LocationManager::cancelRequestLocation(OperateReason reason)
{
    std::vector<Request> cancelled;
    std::vector<Request> kept;
    for (Request& request : m_requests) {
        (request.reason == reason ? cancelled : kept).push_back(std::move(request));
    }
    m_requests = std::move(kept);
    for (const Request& request : cancelled) {
        request.callback(ResultCode::Cancelled, LatLng());
    }
    log::push(log::Location, log::Information, "[CANCEL] locationServiceRequest");
}

void LocationManager::locationServiceRequestTimeoutCheck(float)
{
    const engine::RefPtr<LocationManager> pKeep(this);
    const std::int64_t now = nowSeconds();
    std::vector<Request> expired;
    std::vector<Request> waiting;
    for (Request& request : m_requests) {
        (now >= request.deadline ? expired : waiting).push_back(std::move(request));
    }
    m_requests = std::move(waiting);
    for (const Request& request : expired) {
        request.callback(ResultCode::TimedOut, LatLng());
        log::push(log::Location, log::Error, "[TIME OUT] locationServiceRequest");
    }
    if (m_requests.empty()) {
        disableLocationService();
    }
}

} // namespace jqv::location
