/*
 * Works out what a patch run has to change by comparing lists of file entries by path. A directory
 * walk turns the files on disk into entries; the server's list then decides which of them are
 * removed, which count as present and which become downloads. A differing entry moves from the
 * local list to the changed list, and the deferral step looks there for old versions to put back,
 * so it has to run after the comparison. The object keeps its directory by value but the break-out
 * flag and progress by reference, so both must outlive it.
 */
#include "resource/patch/FileListPlan.h"

#include "base/logging/Log.h"
#include "resource/File.h"
#include "resource/FileSystem.h"
#include "resource/PathExpression.h"
#include "resource/patch/PatchLog.h"
#include "resource/patch/sha2.h"

#include <algorithm>
#include <dirent.h>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace jqv::patcher {

using resource::internal::FileInfo;

namespace {

// Files are hashed in pieces of this size, so a large file is never held in memory whole.
constexpr unsigned kHashChunkBytes = 65536;

// Compared with the whole relative path: "servicehost.json" is dropped from the server's list,
// while "data/servicehost.json" would stay.
const char* const kServerDirectoryFiles[] = {
    "hostentry.json",           "servicehost.json",         "servicehost.json.ios",
    "servicehost.json.android", "servicehost.json.windows",
};

// The separator goes between parts only: "a/.*" and "b/.*" joined with "|" give "a/.*|b/.*", one
// pattern that matches what either rule matches. A trailing separator would add an empty
// alternative.
std::string joinPatterns(const std::vector<std::string>& parts, const char* separator)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += parts[i];
    }
    return joined;
}

// Deferring nothing downloads every file now, which is never a wrong result; so a pattern that is
// refused defers nothing, and so does one whose match over a path is given up: a pattern that runs out
// of steps on one path would on many, and the patch thread would spend that on every file listed.
std::unique_ptr<PathExpression> compileRules(const std::string& pattern, const char* rulesName)
{
    std::string why;
    std::unique_ptr<PathExpression> pRules = PathExpression::compile(pattern, why);
    if (!pRules) {
        log::push(log::Patch, log::Error,
                  "deferral rules are not valid regular expressions, nothing deferred: the %s pattern %s",
                  rulesName, why.c_str());
    }
    return pRules;
}

// Whether the rules match the whole path; none when the match is given up.
std::optional<bool> matchWhole(const PathExpression& rules, const std::string& path, const char* rulesName)
{
    std::string why;
    const PathExpression::Match match = rules.matchWhole(path, why);
    // Giving up is kept apart from not matching, because the callers abandon the whole deferral on
    // the first and merely move on after the second.
    if (match == PathExpression::Match::kUndecided) {
        log::push(
            log::Patch, log::Error,
            "deferral rules: matching %s with the %s pattern %s; the pattern is refused, nothing deferred",
            path.c_str(), rulesName, why.c_str());
        return std::nullopt;
    }
    return match == PathExpression::Match::kWhole;
}

// Whether the file waits for an on-demand download; none when either match is given up.
std::optional<bool> isDeferred(const std::string& path, const PathExpression& delay,
                               const PathExpression& pre)
{
    const std::optional<bool> delayed = matchWhole(delay, path, "delay");
    // Both an undecided match and a plain "no" are final here, so the pre-download pattern is
    // tried only on paths that a delay rule matched.
    if (!delayed || !*delayed) {
        return delayed;
    }
    const std::optional<bool> preDownloaded = matchWhole(pre, path, "pre-download");
    if (!preDownloaded) {
        return std::nullopt;
    }
    // A pre-download match overrides the delay. With delay "bgm/.*" and pre-download
    // "bgm/title.*", "bgm/title.ogg" is fetched now and "bgm/end.ogg" is deferred.
    return !*preDownloaded;
}

// The downloads that wait for an on-demand download; none when a match is given up.
std::optional<std::vector<FileListPlan::FileList::iterator>>
findDeferred(FileListPlan::FileList& downloads, const PathExpression& delay, const PathExpression& pre)
{
    // Gathers iterators instead of moving entries at once, so that giving up on a late path leaves
    // every list as it was. The iterators stay valid because a std::list keeps its other nodes in
    // place when one is erased.
    std::vector<FileListPlan::FileList::iterator> found;
    for (auto entry = downloads.begin(); entry != downloads.end(); ++entry) {
        const std::optional<bool> deferred = isDeferred(entry->path, delay, pre);
        if (!deferred) {
            return std::nullopt;
        }
        if (*deferred) {
            found.push_back(entry);
        }
    }
    return found;
}

} // namespace

FileListPlan::FileListPlan(std::string patchDirectory, const std::atomic<bool>& breakOut,
                           std::atomic<float>& subProgress)
    : m_patchDirectory(std::move(patchDirectory)), m_breakOut(breakOut), m_subProgress(subProgress)
{
}

// Walks the tree depth first, calling itself for each subdirectory with a longer `dir`, so entry
// paths stay relative to the patch directory. A break-out still returns true with a partial list,
// so a caller that needs the full list must check the flag itself. With `skipHash` only the path
// of each entry is filled in.
bool FileListPlan::appendLocalFileList(const std::string& dir, FileList& list, bool skipHash) const
{
    Log("appendLocalFileList start");
    const std::string directory = m_patchDirectory + dir;
    DIR* pHandle = ::opendir(directory.c_str());
    if (pHandle == nullptr) {
        Log("appendLocalFileList error");
        return false;
    }
    while (const dirent* pFound = ::readdir(pHandle)) {
        // Copied because readdir may reuse the entry's storage on the next call.
        const std::string name = pFound->d_name;
        const std::string fullPath = directory + name;
        if (!FileSystem::IsDirExist(fullPath)) {
            FileInfo entry;
            entry.path = dir + name;
            Log("%s", entry.path.c_str());
            if (!skipHash) {
                entry.hash = calculateHash(fullPath);
                long modified = 0;
                FileSystem::GetFileSizeAndLastUpdate(fullPath, entry.size, modified);
                entry.lastUpdateTime = static_cast<std::int32_t>(modified);
            }
            Log("calculated hash %s", entry.hash.c_str());
            // The entry is moved from here, so the log lines that use it must come before.
            list.push_back(std::move(entry));
        } else if (name.front() != '.') {
            // The test for a leading dot keeps "." and ".." out of the recursion, which would
            // otherwise never end. It also skips hidden directories, though files whose names
            // start with a dot are listed.
            Log("%s (DIR)", (dir + name).c_str());
            appendLocalFileList(dir + name + "/", list, skipHash);
        }
        // Leaves the loop rather than the method, so that the directory handle is still closed.
        if (isBreakOut()) {
            break;
        }
    }
    ::closedir(pHandle);
    return true;
}

// Feeds the file to the digest chunk by chunk until a read returns 0. A file that does not open
// adds no bytes and so gets the same hash as an empty file.
std::string FileListPlan::calculateHash(const std::string& fullPath)
{
    sha2 digest;
    digest.Init(sha2::kSha1);
    File file;
    if (file.open(fullPath, File::kRead | File::kBinary)) {
        std::vector<unsigned char> chunk(kHashChunkBytes);
        unsigned read = 0;
        while ((read = file.read(chunk.data(), kHashChunkBytes)) > 0) {
            digest.Update(chunk.data(), read);
        }
    }
    digest.End();
    return digest.StringHash();
}

// Reads the whole file to hash it. It does not test that the file exists; detectRemoteChanges does
// so before calling it.
FileInfo FileListPlan::generateFileInfo(const std::string& path) const
{
    FileInfo entry;
    const std::string fullPath = m_patchDirectory + path;
    entry.hash = calculateHash(fullPath);
    long modified = 0;
    FileSystem::GetFileSizeAndLastUpdate(fullPath, entry.size, modified);
    entry.lastUpdateTime = static_cast<std::int32_t>(modified);
    entry.path = path;
    return entry;
}

void FileListPlan::eraseUnnecessaryLocalFiles(const FileList& remote, FileList& local) const
{
    // A set of paths makes each lookup below constant on average, instead of a scan of the
    // server's list for every local file.
    std::unordered_set<std::string> remotePaths;
    for (const FileInfo& entry : remote) {
        remotePaths.insert(entry.path);
    }
    // Taken before the loop, since erasing shrinks the list and would distort the share done. With
    // 4 files, the third one visited reports 2/4 = 0.5 whether or not earlier ones were removed.
    const std::size_t count = local.size();
    std::size_t index = 0;
    for (auto entry = local.begin(); entry != local.end(); ++index) {
        m_subProgress.store(static_cast<float>(index) / static_cast<float>(count));
        if (remotePaths.count(entry->path) > 0) {
            if (isBreakOut()) {
                break;
            }
            ++entry;
            continue;
        }
        const std::string fullPath = m_patchDirectory + entry->path;
        Log("remove file [%s]", fullPath.c_str());
        FileSystem::RemoveFile(fullPath);
        // erase returns the entry that follows, so only the branch that keeps a file advances the
        // iterator itself.
        entry = local.erase(entry);
    }
    m_subProgress.store(0.0f);
}

void FileListPlan::detectRemoteChanges(const FileList& remote, FileList& local, FileList& changed,
                                       FileList& downloads) const
{
    changed.clear();
    downloads.clear();
    // Maps each path to its list node, so a differing entry can be erased without a search. If a
    // path occurs twice in `local`, the first entry is the one compared.
    std::unordered_map<std::string, FileList::iterator> localByPath;
    for (auto entry = local.begin(); entry != local.end(); ++entry) {
        localByPath.emplace(entry->path, entry);
    }
    const std::size_t count = remote.size();
    std::size_t index = 0;
    for (const FileInfo& wanted : remote) {
        m_subProgress.store(static_cast<float>(index++) / static_cast<float>(count));
        const auto present = localByPath.find(wanted.path);
        if (present != localByPath.end()) {
            if (!compareFile(*present->second, wanted)) {
                downloads.push_back(wanted);
                // The old entry is copied before its node goes. The map entry must go with it, or
                // a second server entry for the same path would reach an erased node.
                changed.push_back(*present->second);
                local.erase(present->second);
                localByPath.erase(present);
            }
            if (isBreakOut()) {
                // The comparison has covered only part of the server's list, so the downloads
                // found so far are dropped instead of passing for a complete plan.
                downloads.clear();
                break;
            }
        } else if (FileSystem::IsFileExist(m_patchDirectory + wanted.path)) {
            Log("found file [%s]", (m_patchDirectory + wanted.path).c_str());
            // The file has no local entry to compare with, so one is made from the disk. Hashing
            // it costs a full read but can save downloading a file that is already there.
            FileInfo found = generateFileInfo(wanted.path);
            if (compareFile(found, wanted)) {
                local.push_back(std::move(found));
            } else {
                downloads.push_back(wanted);
                changed.push_back(std::move(found));
            }
        } else {
            downloads.push_back(wanted);
        }
    }
    m_subProgress.store(0.0f);
}

// Runs the cheap comparisons of the two entries first and touches the disk only when they agree.
// The hash compared is the one stored in `local`; of the file itself only existence and size are
// looked at here.
bool FileListPlan::compareFile(const FileInfo& local, const FileInfo& remote) const
{
    if (local.size != remote.size) {
        Log("file size %lld != %lld", static_cast<long long>(local.size),
            static_cast<long long>(remote.size));
        return false;
    }
    if (local.hash != remote.hash) {
        Log("file hash %s != %s", local.hash.c_str(), remote.hash.c_str());
        return false;
    }
    const std::string fullPath = m_patchDirectory + local.path;
    Log("real file check [%s]", fullPath.c_str());
    if (!FileSystem::IsFileExist(fullPath)) {
        Log("file not exist");
        return false;
    }
    const std::uint32_t sizeOnDisk = FileSystem::GetFileSize(fullPath);
    if (sizeOnDisk != remote.size) {
        Log("real file size %lld != %lld", static_cast<long long>(sizeOnDisk),
            static_cast<long long>(remote.size));
        return false;
    }
    return true;
}

void FileListPlan::applyDeferralRules(const std::vector<std::string>& delayRules,
                                      const std::vector<std::string>& preRules, const FileList& changed,
                                      FileList& downloads, FileList& local, FileList& deferred)
{
    const std::string delayPattern = joinPatterns(delayRules, "|");
    const std::string prePattern = joinPatterns(preRules, "|");
    log::push(log::Patch, log::Debug, "delayDownloadRegex: %s", delayPattern.c_str());
    log::push(log::Patch, log::Debug, "preDownloadRegex: %s", prePattern.c_str());

    const std::unique_ptr<PathExpression> pDelay = compileRules(delayPattern, "delay");
    // Compiled only when the delay pattern was accepted, so a refused delay pattern logs a single
    // error.
    const std::unique_ptr<PathExpression> pPre = pDelay ? compileRules(prePattern, "pre-download") : nullptr;
    if (!pDelay || !pPre) {
        return;
    }

    // Every path is decided before any list is touched, so the deferral applies either to all the
    // files or to none.
    const std::optional<std::vector<FileList::iterator>> toDefer = findDeferred(downloads, *pDelay, *pPre);
    if (!toDefer) {
        return;
    }
    // Points into `changed`, which is not modified here, so the pointers hold for the rest of the
    // method.
    std::unordered_map<std::string, const FileInfo*> changedByPath;
    for (const FileInfo& entry : changed) {
        changedByPath.emplace(entry.path, &entry);
    }
    deferred.clear();
    for (const FileList::iterator& entry : *toDefer) {
        deferred.push_back(*entry);
        const auto oldVersion = changedByPath.find(entry->path);
        if (oldVersion != changedByPath.end()) {
            // The old file is still on disk and remains in use until the new version is fetched,
            // so its entry returns to `local`. For a changed file B, `deferred` gets the server's
            // entry, `local` the old one, and `downloads` loses B.
            local.push_back(*oldVersion->second);
        }
        // Must come last, as `entry` is read above and erasing its node invalidates it.
        downloads.erase(entry);
    }
}

void FileListPlan::removeServerDirectoryFiles(FileList& remote)
{
    remote.remove_if([](const FileInfo& entry) {
        return std::any_of(std::begin(kServerDirectoryFiles), std::end(kServerDirectoryFiles),
                           [&entry](const char* name) { return entry.path == name; });
    });
}

std::uint64_t FileListPlan::getTotalFileSize(const FileList& files)
{
    // Summed in 64 bits: two files of 3,000,000,000 bytes make 6,000,000,000, more than 32 bits
    // can hold.
    std::uint64_t total = 0;
    for (const FileInfo& entry : files) {
        total += entry.size;
    }
    return total;
}

} // namespace jqv::patcher
