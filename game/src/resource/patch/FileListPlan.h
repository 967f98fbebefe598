#pragma once

#include "resource/FileInfo.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace jqv::patcher {

// Reconciles the files in one patch directory with the server's file list: which local files go,
// which server files must be downloaded, and which of those wait for an on-demand download. It
// touches only the patch directory; the lists come and go in memory. Each long step reports its
// share done through the sub-progress it is given and stops early once the break-out flag is set.
class FileListPlan {
public:
    using FileList = std::list<resource::internal::FileInfo>;

    FileListPlan(std::string patchDirectory, const std::atomic<bool>& breakOut,
                 std::atomic<float>& subProgress);

    // Adds the files below `dir` (relative to the patch directory, ending in '/' unless empty) to
    // `list`, hashed and sized unless `skipHash`; false when the directory cannot be read.
    bool appendLocalFileList(const std::string& dir, FileList& list, bool skipHash) const;
    // The SHA-1 of a file's bytes; the digest of nothing when it cannot be read.
    static std::string calculateHash(const std::string& fullPath);
    resource::internal::FileInfo generateFileInfo(const std::string& path) const;
    // Drops from `local`, and from disk, every file the server no longer lists.
    void eraseUnnecessaryLocalFiles(const FileList& remote, FileList& local) const;
    // Fills `downloads` with the server files that are missing or differ, moving a differing
    // local entry from `local` to `changed`; files found on disk but not listed locally join
    // `local` when they match. Nothing is to be downloaded after a break-out.
    void detectRemoteChanges(const FileList& remote, FileList& local, FileList& changed,
                             FileList& downloads) const;
    // True when the local entry matches the server's by size and hash and its file is on disk at
    // the server's size.
    bool compareFile(const resource::internal::FileInfo& local,
                     const resource::internal::FileInfo& remote) const;

    // Moves from `downloads` to `deferred` every file a delay rule matches and no pre-download
    // rule does (rules are whole-path regular expressions); the old version of a deferred changed
    // file stays in `local`. Rules that PathExpression refuses, or whose match over any of the paths
    // it gives up, defer nothing and leave `deferred` as it was.
    static void applyDeferralRules(const std::vector<std::string>& delayRules,
                                   const std::vector<std::string>& preRules, const FileList& changed,
                                   FileList& downloads, FileList& local, FileList& deferred);
    // Drops the server directory files (the host entry and service host lists): they are never patched.
    static void removeServerDirectoryFiles(FileList& remote);
    static std::uint64_t getTotalFileSize(const FileList& files);

private:
    bool isBreakOut() const { return m_breakOut.load(); }

    std::string m_patchDirectory;
    const std::atomic<bool>& m_breakOut;
    std::atomic<float>& m_subProgress;
};

} // namespace jqv::patcher
