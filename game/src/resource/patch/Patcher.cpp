/*
 * Keeps one patch scheduler behind static functions and publishes a file cache once a run has
 * completed. A run needs `initialize` first; `start` then drops the old cache, detaches and stops
 * any earlier run, and connects a slot that waits for the end state. That slot runs once, builds
 * the new cache on completion and passes the state to the caller. When the cache later reports a
 * failed download, the path joins a list that the next `initialize` hands to its scheduler.
 */
#include "resource/patch/Patcher.h"

#include "base/indicator/IndicatorLayer.h"
#include "base/logging/Log.h"
#include "resource/patch/PatchCache.h"
#include "resource/patch/PatchScheduler.h"

namespace jqv::patcher {

std::unique_ptr<PatchScheduler> Patcher::s_pPatchScheduler;
std::shared_ptr<PatchCache> Patcher::s_pPatchCache;
std::mutex Patcher::s_patchCacheMutex;
std::function<void()> Patcher::s_jitDownloadFailedBehavior;
std::vector<std::string> Patcher::s_additionalPreDownloadFile;
boost::signals2::connection Patcher::s_completionConnection;
PatchEnvironment Patcher::s_environment;

namespace {

PatchCache::Behaviors cacheBehaviors(const Parameters& parameters,
                                     const std::function<void(const std::string&)>& onFailed)
{
    PatchCache::Behaviors behaviors;
    behaviors.onStart = [](const std::string& path) {
        log::push(log::Patch, log::Information, "> start downloading: %s", path.c_str());
        indicator::IndicatorLayer::changeDownloadPatch(true);
    };
    behaviors.onEnd = [](const std::string& path) {
        log::push(log::Patch, log::Information, "< end downloading: %s", path.c_str());
        indicator::IndicatorLayer::changeDownloadPatch(false);
    };
    behaviors.onFailed = onFailed;
    behaviors.parameters = parameters;
    return behaviors;
}

} // namespace

// The old scheduler is shut down before the new one is made. The published cache is left alone
// here, and `getCache` keeps returning it until `start` clears it.
bool Patcher::initialize(const std::string& root, const std::string& url)
{
    terminate();
    s_pPatchScheduler = std::make_unique<PatchScheduler>(s_environment);
    return s_pPatchScheduler->initialize(root, url, s_additionalPreDownloadFile);
}

void Patcher::setup(std::function<void()> onJitDownloadFailed)
{
    s_jitDownloadFailedBehavior = std::move(onJitDownloadFailed);
}

void Patcher::runJitDownloadFailedBehavior()
{
    // A copy: the behaviour may set up another one, or none, while it runs.
    if (const std::function<void()> behavior = s_jitDownloadFailedBehavior) {
        behavior();
    }
}

bool Patcher::start(bool partial, const FinishedCallback& onFinished, Parameters parameters)
{
    // Returning here means `onFinished` is never connected, so the caller learns of the refusal
    // from the result alone.
    if (!s_pPatchScheduler) {
        return false;
    }
    // From here `getCache` answers null until this run completes; code still holding the old
    // pointer keeps that cache alive.
    setCache(nullptr);
    // A run stopped now still reports its end, which belongs to neither its callback nor the new one.
    s_completionConnection.disconnect();
    s_pPatchScheduler->stopRunning();
    connectCompletion(onFinished, parameters);
    // The hook is optional, and calling an empty `std::function` would throw.
    if (s_environment.setDeviceSleepable) {
        s_environment.setDeviceSleepable(false);
    }
    return s_pPatchScheduler->start(partial);
}

void Patcher::connectCompletion(const FinishedCallback& onFinished, const Parameters& parameters)
{
    // Copied into the slot below, so it can build the cache without going back to the scheduler.
    const std::string root = s_pPatchScheduler->getRoot();
    const std::string url = s_pPatchScheduler->getUrl();
    const auto onFailed = [](const std::string& path) {
        log::push(log::Patch, log::Error, "! download failed. missed %s.", path.c_str());
        // Recorded before the behaviour runs, so a behaviour that calls `initialize` already
        // passes this path on.
        s_additionalPreDownloadFile.push_back(path);
        runJitDownloadFailedBehavior();
    };
    const PatchCache::Behaviors behaviors = cacheBehaviors(parameters, onFailed);
    // The slot must disconnect itself, but its connection exists only after `connect` returns. The
    // shared holder is captured empty and filled by the assignment.
    auto pConnection = std::make_shared<boost::signals2::connection>();
    *pConnection = s_pPatchScheduler->getStateEvent().connect(
        [pConnection, onFinished, behaviors, root, url](RunningState state) {
            pConnection->disconnect();
            // Any other end leaves the cache null. The cache is set before the callback, which can
            // therefore call `getCache` at once.
            if (state == kRunningStateCompleted) {
                setCache(std::make_shared<PatchCache>(root, url, behaviors));
            }
            if (onFinished) {
                onFinished(state);
            }
        });
    // Copies of a connection refer to the same slot, so `start` can detach it through this one.
    s_completionConnection = *pConnection;
}

void Patcher::stop()
{
    if (!s_pPatchScheduler) {
        return;
    }
    if (s_environment.setDeviceSleepable) {
        s_environment.setDeviceSleepable(true);
    }
    s_pPatchScheduler->stop();
}

void Patcher::terminate()
{
    // Makes a repeated call harmless, which `initialize` relies on when it runs for the first
    // time.
    if (!s_pPatchScheduler) {
        return;
    }
    s_pPatchScheduler->stop();
    s_pPatchScheduler->terminate();
    s_pPatchScheduler.reset();
}

RunningState Patcher::getState()
{
    return s_pPatchScheduler ? s_pPatchScheduler->getRunningState() : kRunningStateInvalid;
}

float Patcher::getProgressTotal()
{
    return s_pPatchScheduler ? s_pPatchScheduler->getProgressTotal() : 0.0f;
}

float Patcher::getProgressSubTotal()
{
    return s_pPatchScheduler ? s_pPatchScheduler->getProgressSubTotal() : 0.0f;
}

int Patcher::getDownloadFileCount()
{
    return s_pPatchScheduler ? s_pPatchScheduler->getDownloadFileCount() : 0;
}

int Patcher::getDownloadedFileCount()
{
    return s_pPatchScheduler ? s_pPatchScheduler->getDownloadedFileCount() : 0;
}

bool Patcher::getProgressString(std::string& text, float& total, float& sub)
{
    // Without a scheduler the three output arguments keep the caller's values.
    return s_pPatchScheduler && s_pPatchScheduler->getProgressString(text, total, sub);
}

std::uint64_t Patcher::getStorageFreeSize()
{
    // With no scheduler this is the largest 64-bit value, so a check for enough space passes
    // instead of reporting a full disk.
    return s_pPatchScheduler ? s_pPatchScheduler->getStorageFreeSize() : ~std::uint64_t(0);
}

void Patcher::wipeFiles()
{
    if (s_pPatchScheduler) {
        s_pPatchScheduler->wipeFiles();
    }
}

void Patcher::removeLocalList()
{
    if (s_pPatchScheduler) {
        s_pPatchScheduler->removeLocalList();
    }
}

std::shared_ptr<PatchCache> Patcher::getCache()
{
    // The lock covers the copying of the pointer; the caller's copy then keeps the cache alive
    // even if `setCache` replaces it.
    std::lock_guard<std::mutex> lock(s_patchCacheMutex);
    return s_pPatchCache;
}

void Patcher::setCache(std::shared_ptr<PatchCache> pCache)
{
    // Declared outside the locked scope so that a last reference is released after the mutex. A
    // cache destructor that reached `getCache` under the lock would deadlock.
    std::shared_ptr<PatchCache> pReplaced;
    {
        std::lock_guard<std::mutex> lock(s_patchCacheMutex);
        pReplaced = std::move(s_pPatchCache);
        s_pPatchCache = std::move(pCache);
    }
}

void Patcher::setLogFunction(LogFunctionType function)
{
    LogFunction.store(function);
}

void Patcher::setEnvironment(PatchEnvironment environment)
{
    s_environment = std::move(environment);
}

} // namespace jqv::patcher
