#include "resource/patch/PatchScheduler.h"

#include "base/logging/Log.h"
#include "resource/FileList.h"
#include "resource/FileSystem.h"
#include "resource/patch/FileListPlan.h"
#include "resource/patch/MemoryEfficientDownloader.h"
#include "resource/patch/PatchDownloadJob.h"
#include "resource/patch/PatchLog.h"
#include "resource/patch/PatchWorker.h"
#include "resource/patch/SaveFileList.h"

#include <algorithm>
#include <thread>

namespace jqv::patcher {

using resource::internal::FileInfo;

namespace {

constexpr const char* kLocalListName = "locallist.txt";
constexpr const char* kRemoteListName = "filelist.txt";
constexpr const char* kRemoteListDigestName = "filelist.hash";
// The server list arrives here first, so a failed transfer leaves the last good copy in place.
constexpr const char* kRemoteListDownloadName = "filelist.txt.tmp";
constexpr const char* kDelayRulePath = "system/delay_download.txt";
constexpr const char* kPreRulePath = "system/pre_download.txt";

std::vector<std::string> splitLines(const std::vector<unsigned char>& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (unsigned char byte : bytes) {
        if (byte == '\r' || byte == '\n') {
            if (!line.empty()) {
                lines.push_back(line);
            }
            line.clear();
        } else {
            line += static_cast<char>(byte);
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

PatchScheduler::PatchScheduler(PatchEnvironment environment) : m_environment(std::move(environment))
{
}

PatchScheduler::~PatchScheduler()
{
    const RunningState state = getRunningState();
    if (state != kRunningStateInvalid && state != kRunningStateNotInitialized && state != kRunningStateIdle) {
        stop();
    }
    terminate();
}

bool PatchScheduler::initialize(const std::string& root, const std::string& url,
                                const std::vector<std::string>& additional)
{
    m_root = root;
    m_patchDirectory = root + "patch/";
    m_url = url;
    m_additionalPreDownloadFiles = additional;
    for (int index = 0; index < 2; ++index) {
        m_workers.push_back(std::make_unique<PatchWorker>(index, &m_condition));
        m_idleWorkers.push_back(m_workers.back().get());
    }
    for (const auto& pWorker : m_workers) {
        pWorker->initialize();
    }
    setRunningState(kRunningStateIdle);
    log::push(log::Patch, log::Information, "Storage %s freespace %lldbytes", m_patchDirectory.c_str(),
              static_cast<long long>(getStorageFreeSize()));
    return true;
}

bool PatchScheduler::start(bool partial)
{
    // The run's own thread (a completion callback) cannot stop and join itself.
    if (isCurrentThread()) {
        Log("Invalid.");
        return false;
    }
    switch (getRunningState()) {
    case kRunningStateInvalid:
        Log("Invalid.");
        return false;
    case kRunningStateNotInitialized:
        Log("Not initialized.");
        return false;
    case kRunningStateIdle:
        break;
    default:
        stopRunning();
        break;
    }
    m_partial = partial;
    m_breakOut.store(false);
    reclaimOutstandingJobs();
    setRunningState(kRunningStateDownloading);
    m_retryCount = 0;
    for (const auto& pWorker : m_workers) {
        pWorker->start();
    }
    startup();
    return true;
}

void PatchScheduler::stopRunning()
{
    const RunningState state = getRunningState();
    if (state == kRunningStateInvalid || state == kRunningStateNotInitialized || state == kRunningStateIdle) {
        return;
    }
    Log("Already started.");
    stop();
}

void PatchScheduler::stop()
{
    if (isCurrentThread()) {
        Log("Invalid.");
        return;
    }
    switch (getRunningState()) {
    case kRunningStateInvalid:
        Log("Invalid.");
        return;
    case kRunningStateIdle:
        Log("Already stopped.");
        return;
    default:
        break;
    }
    for (const auto& pWorker : m_workers) {
        pWorker->refuseNewJobs();
    }
    for (const auto& pWorker : m_workers) {
        pWorker->stop();
    }
    {
        std::lock_guard<std::mutex> lock(m_condition.mutex);
        m_breakOut.store(true);
    }
    m_condition.variable.notify_all();
    join();
    setRunningState(kRunningStateIdle);
}

void PatchScheduler::terminate()
{
    reclaimOutstandingJobs();
    m_idleWorkers.clear();
    m_busyWorkers.clear();
    for (const auto& pWorker : m_workers) {
        pWorker->terminate();
    }
    m_workers.clear();
    setRunningState(kRunningStateNotInitialized);
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_downloadQueue.clear();
    m_deferredList.clear();
}

bool PatchScheduler::getProgressString(std::string& text, float& total, float& sub)
{
    std::lock_guard<std::mutex> lock(m_trackedJobMutex);
    if (m_pTrackedJob != nullptr) {
        text = m_pTrackedJob->getExpectedEntry().path;
        sub = m_pTrackedJob->getProgress();
    } else {
        text.clear();
        sub = getProgressSubTotal();
    }
    total = getProgressTotal();
    return true;
}

std::uint64_t PatchScheduler::getStorageFreeSize() const
{
    if (!m_environment.storageFreeBytes) {
        return ~std::uint64_t(0);
    }
    return static_cast<std::uint64_t>(m_environment.storageFreeBytes(m_root));
}

void PatchScheduler::wipeFiles()
{
    FileList found;
    makePlan().appendLocalFileList("", found, true);
    for (const FileInfo& entry : found) {
        FileSystem::RemoveFile(m_patchDirectory + entry.path);
    }
}

void PatchScheduler::removeLocalList()
{
    FileSystem::RemoveFile(m_root + kLocalListName);
}

void* PatchScheduler::main()
{
    setRunningState(kRunningStatePreparing);
    FileList local;
    FileList remote;
    if (!prepareLists(local, remote)) {
        setRunningState(kRunningStateNetworkFailure);
        return nullptr;
    }
    FileListPlan::removeServerDirectoryFiles(remote);
    setRunningState(kRunningStateErasing);
    makePlan().eraseUnnecessaryLocalFiles(remote, local);
    setRunningState(kRunningStateComparing);
    FileList changed;
    FileList downloads;
    makePlan().detectRemoteChanges(remote, local, changed, downloads);
    setDownloadFiles(downloads);
    resource::internal::SaveFileList(m_root + kLocalListName, local);
    if (!checkFreeSpace(remote, local, changed)) {
        setRunningState(kRunningStateNotEnoughStorage);
        return nullptr;
    }
    if (m_partial && !applyDeferralRules(remote, local, changed)) {
        setRunningState(kRunningStateNetworkFailure);
        return nullptr;
    }
    downloadQueued(local);
    resource::internal::SaveFileList(m_root + kLocalListName, local);
    const RunningState state = finalState(local);
    setRunningState(kRunningStateReporting);
    m_stateDelegate(state);
    setRunningState(state);
    return nullptr;
}

bool PatchScheduler::prepareLists(FileList& local, FileList& remote)
{
    // A first patch has no local list yet, which is no fault: it is built from the patch directory.
    const std::string localList = m_root + kLocalListName;
    if (!FileSystem::IsFileExist(localList) || !resource::internal::LoadFileList(localList, local) ||
        local.empty()) {
        local.clear();
        makePlan().appendLocalFileList("", local, false);
    }
    FileInfo listEntry;
    listEntry.path = kRemoteListName;
    const std::string download = m_root + kRemoteListDownloadName;
    if (!MemoryEfficientDownloader::download(m_url + kRemoteListName, download, &listEntry, Parameters())) {
        FileSystem::RemoveFile(download);
        return false;
    }
    if (!FileSystem::RenameFile(download, m_root + kRemoteListName)) {
        log::push(log::Patch, log::Error, "rename failed %s", download.c_str());
        return false;
    }
    resource::internal::LoadFileList(m_root + kRemoteListName, remote);
    const std::string digest = listEntry.hash + "\n";
    FileSystem::WriteFile(m_root + kRemoteListDigestName, digest.data(),
                          static_cast<unsigned>(digest.size()));
    return true;
}

bool PatchScheduler::checkFreeSpace(const FileList& remote, const FileList& local, const FileList& changed)
{
    const auto remoteSize = static_cast<std::int64_t>(FileListPlan::getTotalFileSize(remote));
    const auto localSize = static_cast<std::int64_t>(FileListPlan::getTotalFileSize(local) +
                                                     FileListPlan::getTotalFileSize(changed));
    const auto freeSpace = static_cast<std::int64_t>(getStorageFreeSize());
    const std::int64_t needed = remoteSize + kFreeSpaceMargin - localSize;
    log::push(log::Resource, log::Information,
              "Patch sizes, totalRemoteFileSize:%lld, totalLocalFileSize:%lld, diffSize:%lld, "
              "freeSpaceNeeded:%lld, "
              "freeSpace:%lld",
              static_cast<long long>(remoteSize), static_cast<long long>(localSize),
              static_cast<long long>(remoteSize - localSize), static_cast<long long>(needed),
              static_cast<long long>(freeSpace));
    return freeSpace >= needed;
}

bool PatchScheduler::applyDeferralRules(const FileList& remote, FileList& local, const FileList& changed)
{
    const FileList& verification = remote;
    std::vector<std::string> delayLines;
    std::vector<std::string> preLines;
    if (!fetchRuleLines(kDelayRulePath, verification, delayLines) ||
        !fetchRuleLines(kPreRulePath, verification, preLines)) {
        return false;
    }
    preLines.insert(preLines.end(), m_additionalPreDownloadFiles.begin(), m_additionalPreDownloadFiles.end());
    std::lock_guard<std::mutex> lock(m_queueMutex);
    FileListPlan::applyDeferralRules(delayLines, preLines, changed, m_downloadQueue, local, m_deferredList);
    return true;
}

bool PatchScheduler::fetchRuleLines(const std::string& path, const FileList& verification,
                                    std::vector<std::string>& lines)
{
    FileInfo entry;
    entry.path = path;
    if (!MemoryEfficientDownloader::download(m_url + path, m_patchDirectory + path, &entry, Parameters())) {
        return false;
    }
    const bool listed =
        std::any_of(verification.begin(), verification.end(), [&entry](const FileInfo& listedEntry) {
            return listedEntry.path == entry.path && listedEntry.hash == entry.hash;
        });
    if (!listed) {
        return false;
    }
    std::vector<unsigned char> bytes;
    if (!FileSystem::ReadFile(m_patchDirectory + path, bytes)) {
        return false;
    }
    lines = splitLines(bytes);
    return true;
}

void PatchScheduler::downloadQueued(FileList& local)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_downloadFileCount.store(static_cast<int>(m_downloadQueue.size()));
        m_downloadedFileCount.store(0);
        setRunningState(kRunningStateDownloading);
    }
    while (!isBreakOut() && !proceedQueue(local)) {
    }
}

RunningState PatchScheduler::finalState(FileList& local)
{
    const RunningState state = getRunningState();
    if (state == kRunningStateDownloading) {
        bool queueEmpty = false;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            queueEmpty = m_downloadQueue.empty();
        }
        // Entries handed to workers have left the queue, so a stopped run is complete only when none is out.
        if (queueEmpty && !hasOutstandingJobs() && !isBreakOut()) {
            Log("Patch completed");
            return kRunningStateCompleted;
        }
        Log("Patch canceled");
        return kRunningStateCanceled;
    }
    if (state == kRunningStateNetworkFailure || state == kRunningStateNotEnoughStorage) {
        removeLocalList();
    }
    return state;
}

bool PatchScheduler::hasOutstandingJobs()
{
    return !m_busyWorkers.empty();
}

void PatchScheduler::reclaimOutstandingJobs()
{
    {
        std::lock_guard<std::mutex> lock(m_trackedJobMutex);
        m_pTrackedJob = nullptr;
    }
    for (PatchWorker* pWorker : m_busyWorkers) {
        pWorker->getJob();
        m_idleWorkers.push_back(pWorker);
    }
    m_busyWorkers.clear();
}

FileListPlan PatchScheduler::makePlan()
{
    return FileListPlan(m_patchDirectory, m_breakOut, m_progressSubTotal);
}

void PatchScheduler::untrack(const PatchDownloadJob* pJob)
{
    std::lock_guard<std::mutex> lock(m_trackedJobMutex);
    if (m_pTrackedJob == pJob) {
        m_pTrackedJob = nullptr;
    }
}

void PatchScheduler::setDownloadFiles(const FileList& files)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_downloadQueue.insert(m_downloadQueue.end(), files.begin(), files.end());
}

bool PatchScheduler::proceedQueue(FileList& local)
{
    bool queueEmpty = false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        queueEmpty = m_downloadQueue.empty();
    }
    if (queueEmpty && m_busyWorkers.empty()) {
        return true;
    }
    assignWorker();

    PatchWorker* pWorker = getFinishedWorker();
    if (pWorker == nullptr) {
        return false;
    }
    // The scheduler hands out download jobs only.
    std::unique_ptr<PatchJob> pJob = pWorker->getJob();
    const auto* pDownload = static_cast<const PatchDownloadJob*>(pJob.get());
    if (pDownload->isSucceeded()) {
        local.push_back(pDownload->getResultEntry());
        const int downloaded = m_downloadedFileCount.fetch_add(1) + 1;
        m_progressTotal.store(static_cast<float>(downloaded) /
                              static_cast<float>(m_downloadFileCount.load()));
    } else {
        log::push(log::Patch, log::Error, "Download failed. I'll retry later. %s",
                  pDownload->getExpectedEntry().path.c_str());
        std::uint64_t queuedBytes = 0;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_downloadQueue.push_back(pDownload->getExpectedEntry());
            queuedBytes = FileListPlan::getTotalFileSize(m_downloadQueue);
        }
        if (++m_retryCount > kMaxRetries) {
            setRunningState(getStorageFreeSize() < queuedBytes ? kRunningStateNotEnoughStorage
                                                               : kRunningStateNetworkFailure);
            untrack(pDownload);
            freeWorker(pWorker);
            return true;
        }
        std::this_thread::sleep_for(m_environment.retryPause);
    }
    untrack(pDownload);
    freeWorker(pWorker);
    return false;
}

void PatchScheduler::assignWorker()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    while (!m_downloadQueue.empty() && !m_idleWorkers.empty()) {
        PatchWorker* pWorker = m_idleWorkers.back();
        m_idleWorkers.pop_back();
        m_busyWorkers.push_back(pWorker);
        auto pJob = std::make_unique<PatchDownloadJob>(m_patchDirectory, m_url, m_downloadQueue.front());
        {
            std::lock_guard<std::mutex> trackedLock(m_trackedJobMutex);
            if (m_pTrackedJob == nullptr) {
                m_pTrackedJob = pJob.get();
            }
        }
        pWorker->setJob(std::move(pJob));
        m_downloadQueue.pop_front();
    }
}

void PatchScheduler::freeWorker(PatchWorker* pWorker)
{
    m_busyWorkers.erase(std::remove(m_busyWorkers.begin(), m_busyWorkers.end(), pWorker),
                        m_busyWorkers.end());
    m_idleWorkers.push_back(pWorker);
}

PatchWorker* PatchScheduler::getFinishedWorker()
{
    std::unique_lock<std::mutex> lock(m_condition.mutex);
    for (;;) {
        for (PatchWorker* pWorker : m_busyWorkers) {
            if (pWorker->isFinished()) {
                return pWorker;
            }
        }
        if (isBreakOut()) {
            return nullptr;
        }
        m_condition.variable.wait(lock);
        if (isBreakOut()) {
            return nullptr;
        }
    }
}

} // namespace jqv::patcher
