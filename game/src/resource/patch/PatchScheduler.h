#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "resource/FileInfo.h"
#include "resource/patch/Condition.h"
#include "resource/patch/FileListPlan.h"
#include "resource/patch/PatchEnvironment.h"
#include "resource/patch/RunningState.h"
#include "resource/patch/Thread.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace jqv::patcher {

class PatchDownloadJob;
class PatchWorker;

// Brings the patch directory up to date with the server's file list on its own thread, handing
// the downloads to two workers. State, counters and progress may be read from any thread.
class PatchScheduler : public Thread {
public:
    using FileList = FileListPlan::FileList;
    using StateDelegate = event::Delegate<void(RunningState)>;
    using StateEvent = event::Event<StateDelegate>;

    static constexpr std::int64_t kFreeSpaceMargin = 16777216;
    static constexpr int kMaxRetries = 9;

    explicit PatchScheduler(PatchEnvironment environment = PatchEnvironment());
    ~PatchScheduler() override;

    bool initialize(const std::string& root, const std::string& url,
                    const std::vector<std::string>& additional);
    bool start(bool partial);
    // Blocks until the workers' current downloads and the run have ended.
    void stop();
    // What `start` does first to a run that is not stopped: logs it and stops it.
    void stopRunning();
    void terminate();
    void update() {}

    StateEvent& getStateEvent() { return m_stateEvent; }
    RunningState getRunningState() const { return m_runningState.load(); }
    bool isBreakOut() const { return m_breakOut.load(); }
    float getProgressTotal() const { return m_progressTotal.load(); }
    float getProgressSubTotal() const { return m_progressSubTotal.load(); }
    int getDownloadFileCount() const { return m_downloadFileCount.load(); }
    int getDownloadedFileCount() const { return m_downloadedFileCount.load(); }
    bool getProgressString(std::string& text, float& total, float& sub);
    std::uint64_t getStorageFreeSize() const;
    void wipeFiles();
    void removeLocalList();

    const std::string& getRoot() const { return m_root; }
    const std::string& getUrl() const { return m_url; }

protected:
    void* main() override;

private:
    // The steps of one run; false ends the run where it stands.
    bool prepareLists(FileList& local, FileList& remote);
    bool checkFreeSpace(const FileList& remote, const FileList& local, const FileList& changed);
    bool applyDeferralRules(const FileList& remote, FileList& local, const FileList& changed);
    bool fetchRuleLines(const std::string& path, const FileList& verification,
                        std::vector<std::string>& lines);
    void downloadQueued(FileList& local);
    RunningState finalState(FileList& local);

    // The reconciling steps over this scheduler's patch directory, break-out flag and sub-progress.
    FileListPlan makePlan();
    void setDownloadFiles(const FileList& files);
    // True when the run's downloads are over: the queue and the workers are empty, or retries ran out.
    bool proceedQueue(FileList& local);
    void assignWorker();
    void freeWorker(PatchWorker* pWorker);
    PatchWorker* getFinishedWorker();
    bool hasOutstandingJobs();
    // Takes back the jobs that workers still hold from a run that ended early.
    void reclaimOutstandingJobs();
    void untrack(const PatchDownloadJob* pJob);
    void setRunningState(RunningState state) { m_runningState.store(state); }

    bool m_partial = true;
    StateDelegate m_stateDelegate;
    StateEvent m_stateEvent{m_stateDelegate};
    // Guards m_pTrackedJob, read by progress queries from any thread.
    std::mutex m_trackedJobMutex;
    PatchDownloadJob* m_pTrackedJob = nullptr;
    std::vector<std::unique_ptr<PatchWorker>> m_workers;
    std::string m_patchDirectory;
    std::string m_root;
    std::string m_url;
    Condition m_condition;
    std::vector<PatchWorker*> m_idleWorkers;
    std::vector<PatchWorker*> m_busyWorkers;
    FileList m_downloadQueue;
    // Guards m_downloadQueue and m_deferredList.
    std::mutex m_queueMutex;
    FileList m_deferredList;
    std::atomic<bool> m_breakOut{false};
    std::atomic<int> m_downloadFileCount{0};
    std::atomic<int> m_downloadedFileCount{0};
    std::atomic<float> m_progressTotal{0.0f};
    std::atomic<float> m_progressSubTotal{0.0f};
    std::atomic<RunningState> m_runningState{kRunningStateNotInitialized};
    int m_retryCount = 0;
    std::vector<std::string> m_additionalPreDownloadFiles;
    PatchEnvironment m_environment;
};

} // namespace jqv::patcher
