/*
 * Tracks which of the server's files are in place and fetches single files on demand. The
 * constructor loads both lists; afterwards a request for a path checks the cached entries, and if
 * it is absent downloads to a temporary file, verifies it, renames it and records it. m_mapMutex
 * guards the cached entries for short accesses, while m_downloadMutex is held for a whole
 * download, so lookups of other files do not wait for the network.
 */
#include "resource/patch/PatchCache.h"

#include "base/logging/Log.h"
#include "base/schedule/Synchronizer.h"
#include "resource/FileList.h"
#include "resource/FileSystem.h"
#include "resource/patch/MemoryEfficientDownloader.h"

#include "engine/loop/BackgroundWork.h"

#include <chrono>
#include <list>

namespace jqv::patcher {

using resource::internal::FileInfo;

namespace {

// Shared by all downloads, so only one may run at a time.
constexpr const char* kTemporaryName = "downloading.tmp";

} // namespace

// `root` and `url` are joined to names without a separator, so both must bring their own: "data/"
// gives "data/patch/".
PatchCache::PatchCache(const std::string& root, const std::string& url, const Behaviors& behaviors)
    : m_patchDirectory(root + "patch/"), m_root(root), m_url(url), m_behaviors(behaviors)
{
    std::list<FileInfo> remote;
    resource::internal::LoadFileList(m_root + "filelist.txt", remote);
    for (FileInfo& entry : remote) {
        m_remoteEntries.emplace(entry.path, std::move(entry));
    }

    std::lock_guard<std::mutex> lock(m_mapMutex);
    std::list<FileInfo> local;
    resource::internal::LoadFileList(m_root + "locallist.txt", local);
    for (FileInfo& entry : local) {
        // An entry counts only if its hash is still the listed one and its file exists. Entries
        // are appended after each download, so a path may occur more than once; lines with an
        // outdated hash are passed over here.
        const auto listed = m_remoteEntries.find(entry.path);
        if (listed != m_remoteEntries.end() && listed->second.hash == entry.hash &&
            FileSystem::IsFileExist(m_patchDirectory + entry.path)) {
            m_cachedEntries.emplace(entry.path, std::move(entry));
        }
    }
}

bool PatchCache::hasFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mapMutex);
    return m_cachedEntries.count(path) > 0;
}

void PatchCache::add(const FileInfo& entry)
{
    std::lock_guard<std::mutex> lock(m_mapMutex);
    m_cachedEntries[entry.path] = entry;
}

void PatchCache::purge(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mapMutex);
    m_cachedEntries.erase(path);
}

// Expects the caller to hold m_downloadMutex because of the shared temporary file. A path that is
// not listed returns before anything on disk is touched.
int PatchCache::download(const std::string& path)
{
    const std::string url = m_url + path;
    const std::string target = m_patchDirectory + path;
    const std::string temporary = m_patchDirectory + kTemporaryName;
    const auto listed = m_remoteEntries.find(path);
    if (listed == m_remoteEntries.end()) {
        return kNotListed;
    }
    // Comes before the old file is removed, so hasFile does not report a file that is about to go.
    // If a later step fails, the path stays uncached and can be requested again.
    purge(path);
    if (FileSystem::IsFileExist(temporary)) {
        FileSystem::RemoveFile(temporary);
    }
    if (FileSystem::IsFileExist(target)) {
        FileSystem::RemoveFile(target);
    }

    // The downloader fills in hash and size from the received bytes; the path and the time come
    // from here.
    FileInfo entry;
    entry.path = path;
    entry.lastUpdateTime = listed->second.lastUpdateTime;
    const auto started = std::chrono::steady_clock::now();
    const bool downloaded =
        MemoryEfficientDownloader::download(url, temporary, &entry, m_behaviors.parameters);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    if (!downloaded) {
        log::push(log::Patch, log::Error, "MemoryEfficientDownloader error %s", path.c_str());
        return kFailed;
    }
    if (entry.hash != listed->second.hash) {
        log::push(log::Patch, log::Error, "Hash does not match error %s", path.c_str());
        return kFailed;
    }
    // As the bulk download does: a file of another size than listed is not the listed file.
    if (entry.size != listed->second.size) {
        log::push(log::Patch, log::Error, "Size does not match error %s", path.c_str());
        return kFailed;
    }
    // The file is claimed only once it is in place under its own name.
    if (!FileSystem::RenameFile(temporary, target)) {
        log::push(log::Patch, log::Error, "rename failed %s", path.c_str());
        return kFailed;
    }
    add(entry);
    // Records the file for the next start, when the constructor reads this list.
    resource::internal::AppendFileList(m_root + "locallist.txt", entry);
    log::push(log::Patch, log::Information, "downloaded %s in %lldms", path.c_str(),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    return kDownloaded;
}

bool PatchCache::downloadWhenIsNotCached(const std::string& path)
{
    if (hasFile(path)) {
        return true;
    }
    // Waiting for another file's download is waiting on the server too.
    const engine::BackgroundWork::OutsideWait onTheServer;
    std::lock_guard<std::mutex> lock(m_downloadMutex);
    // Another thread may have fetched the same file while this one waited for the lock. It then
    // returns true without a second download or any notification.
    if (hasFile(path)) {
        return true;
    }
    post(m_behaviors.onStart, path);
    const int result = download(path);
    post(m_behaviors.onEnd, path);
    // An unlisted path gets the start and end notifications but not the failure one, and the
    // method still returns false.
    if (result == kFailed) {
        post(m_behaviors.onFailed, path);
    }
    return result == kDownloaded;
}

void PatchCache::post(const std::function<void(const std::string&)>& behavior, const std::string& path) const
{
    // Calling an empty std::function would throw. The closure captures copies, so it does not
    // depend on the caller's objects.
    if (behavior) {
        schedule::Synchronizer::call([behavior, path] { behavior(path); });
    }
}

} // namespace jqv::patcher
