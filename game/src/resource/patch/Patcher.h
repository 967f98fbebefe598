#pragma once

#include "resource/patch/Parameters.h"
#include "resource/patch/PatchEnvironment.h"
#include "resource/patch/PatchLog.h"
#include "resource/patch/RunningState.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testkit {
class OnDemandFailuresReset;
}

namespace jqv::patcher {

class PatchCache;
class PatchScheduler;

// The static front of the patcher, driven from the main thread. Without a scheduler every
// operation but `initialize` does nothing or answers a neutral value.
class Patcher {
public:
    using FinishedCallback = std::function<void(RunningState)>;

    Patcher() = delete;

    static bool initialize(const std::string& root, const std::string& url);
    static void setup(std::function<void()> onJitDownloadFailed);
    // Runs what `setup` set, if anything: what a failed on-demand download runs, for any file the game
    // needs now and cannot have.
    static void runJitDownloadFailedBehavior();
    // The callback runs on the patch thread once, with the state this run ends in.
    static bool start(bool partial, const FinishedCallback& onFinished, Parameters parameters);
    static void stop();
    static void terminate();
    static void update() {}

    static RunningState getState();
    static float getProgressTotal();
    static float getProgressSubTotal();
    static int getDownloadFileCount();
    static int getDownloadedFileCount();
    static bool getProgressString(std::string& text, float& total, float& sub);
    static std::uint64_t getStorageFreeSize();
    static void wipeFiles();
    static void removeLocalList();

    // Any thread; empty until a run has completed.
    static std::shared_ptr<PatchCache> getCache();
    static void setLogFunction(LogFunctionType function);
    // Takes effect for the schedulers that `initialize` creates afterwards.
    static void setEnvironment(PatchEnvironment environment);

private:
    // Tests start each case as a new process starts: without the failures of the one before.
    friend class testkit::OnDemandFailuresReset;

    static void setCache(std::shared_ptr<PatchCache> pCache);
    static void connectCompletion(const FinishedCallback& onFinished, const Parameters& parameters);

    static std::unique_ptr<PatchScheduler> s_pPatchScheduler;
    static std::shared_ptr<PatchCache> s_pPatchCache;
    // Guards s_pPatchCache.
    static std::mutex s_patchCacheMutex;
    static std::function<void()> s_jitDownloadFailedBehavior;
    // The paths whose on-demand download failed in this process; main thread.
    static std::vector<std::string> s_additionalPreDownloadFile;
    static boost::signals2::connection s_completionConnection;
    static PatchEnvironment s_environment;
};

} // namespace jqv::patcher
