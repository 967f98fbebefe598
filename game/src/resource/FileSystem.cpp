/*
 * Offers file operations by path: local files go through File and POSIX calls, packaged ones
 * through the engine's file utilities under one mutex. The functions keep no state besides that
 * mutex and report failure through their return value, some with a log entry as well. The path
 * helpers at the end work on the text alone and never touch the disk.
 */
#include "resource/FileSystem.h"

#include "base/logging/Log.h"
#include "resource/File.h"

#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <utime.h>

namespace jqv {

namespace {

// Serialises every call into the engine's file utilities from here (main and loader threads).
std::mutex& packageMutex()
{
    // A local static is created on first use, and C++ makes that creation thread-safe.
    static std::mutex mutex;
    return mutex;
}

bool statPath(const std::string& path, struct stat& status)
{
    return ::stat(path.c_str(), &status) == 0;
}

} // namespace

std::string FileSystem::GetPackageRootPath()
{
    return std::string();
}

bool FileSystem::writeWithMode(const std::string& path, const void* pData, unsigned length, unsigned mode)
{
    File file;
    // The write is tried only after a successful open, and the File closes itself on either way
    // out. The message below adds the path, which File's own write error lacks.
    if (!file.open(path, mode) || !file.write(pData, length)) {
        log::push(log::FileSystem, log::Error, "FileSystem : %s Write failure.", path.c_str());
        return false;
    }
    return true;
}

bool FileSystem::WriteFile(const std::string& path, const void* pData, unsigned length)
{
    // This mode replaces the content of an existing file.
    return writeWithMode(path, pData, length, File::kWrite | File::kBinary);
}

bool FileSystem::WriteAppendFile(const std::string& path, const void* pData, unsigned length)
{
    // Creates the file if it does not exist and otherwise writes at its end.
    return writeWithMode(path, pData, length, File::kAppend | File::kBinary);
}

bool FileSystem::ReadFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    File file;
    if (!file.open(path, File::kRead | File::kBinary)) {
        log::push(log::FileSystem, log::Error, "FileSystem : %s Read failure.", path.c_str());
        return false;
    }
    const unsigned size = file.size();
    // An empty file counts as a success and leaves bytes as they were, so pass in an empty vector,
    // as LoadFileList does.
    if (size == 0) {
        return true;
    }
    bytes.resize(size);
    if (file.read(bytes.data(), size) == 0) {
        log::push(log::FileSystem, log::Error, "FileSystem : %s Read failure.", path.c_str());
        return false;
    }
    return true;
}

bool FileSystem::ReadFileFromPackage(const std::string& path, std::vector<unsigned char>& bytes)
{
    std::vector<std::uint8_t> content;
    {
        // The lock covers only the engine call; what follows works on local data.
        std::lock_guard<std::mutex> lock(packageMutex());
        if (!engine::FileUtils::getInstance().readPackageFile(GetPackageRootPath() + path, content)) {
            return false;
        }
    }
    // Unlike in ReadFile, an empty file is a failure here. The caller's bytes are replaced only on
    // success.
    if (content.empty()) {
        return false;
    }
    bytes.swap(content);
    return true;
}

std::uint32_t FileSystem::GetFileSize(const std::string& path)
{
    struct stat status {};
    if (!statPath(path, status)) {
        log::push(log::FileSystem, log::Error, "Invalid File Handle. %s", path.c_str());
        // 0 is the proper size of an empty file, so failure needs a value of its own.
        return 0xFFFFFFFFu;
    }
    return static_cast<std::uint32_t>(status.st_size);
}

bool FileSystem::RemoveFile(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

bool FileSystem::CreateDir(const std::string& path)
{
    // Creates a single level and also fails if the directory exists already. The process's umask
    // narrows the 0777.
    if (::mkdir(path.c_str(), 0777) != 0) {
        log::push(log::FileSystem, log::Warning, "can't create directory %s", path.c_str());
        return false;
    }
    return true;
}

// Creates the directories leading to a path. What follows the last separator is taken as a file
// name and not created: "/data/x/f.txt" checks "/data", then "/data/x". End the path with "/" to
// have its last part created too.
int FileSystem::ForceDirectories(const std::string& path)
{
    if (path.empty()) {
        return -1;
    }
    std::vector<std::string> parts(1);
    for (char ch : path) {
        // Both kinds of slash separate parts, which are joined again with "/".
        if (ch == '/' || ch == '\\') {
            parts.emplace_back();
        } else {
            parts.back() += ch;
        }
    }
    parts.pop_back();
    // A bare file name has no directory to create, which counts as success.
    if (parts.empty()) {
        return 0;
    }
    std::string directory = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        directory += "/" + parts[i];
        // The second look after a failed CreateDir accepts a directory that another thread made in
        // the meantime.
        if (!IsDirExist(directory) && !CreateDir(directory) && !IsDirExist(directory)) {
            return -1;
        }
    }
    return 0;
}

bool FileSystem::IsFileExist(const std::string& path)
{
    struct stat status {};
    // A directory gives false. stat follows links, so a link to a regular file gives true.
    return statPath(path, status) && S_ISREG(status.st_mode);
}

bool FileSystem::IsDirExist(const std::string& path)
{
    struct stat status {};
    return statPath(path, status) && S_ISDIR(status.st_mode);
}

bool FileSystem::IsFileExistInPackage(const std::string& path)
{
    std::lock_guard<std::mutex> lock(packageMutex());
    return engine::FileUtils::getInstance().isPackageFile(GetPackageRootPath() + path);
}

long FileSystem::GetLastUpdate(const std::string& path)
{
    struct stat status {};
    // 0 stands for a path that cannot be examined; GetFileSizeAndLastUpdate reports that case
    // separately.
    return statPath(path, status) ? static_cast<long>(status.st_mtime) : 0;
}

bool FileSystem::GetFileSizeAndLastUpdate(const std::string& path, std::uint32_t& size, long& time)
{
    struct stat status {};
    // On failure size and time keep their old values. One stat call supplies both, so they belong
    // to the same moment.
    if (!statPath(path, status)) {
        return false;
    }
    size = static_cast<std::uint32_t>(status.st_size);
    time = static_cast<long>(status.st_mtime);
    return true;
}

bool FileSystem::SetLastUpdate(const std::string& path, long time)
{
    struct utimbuf times {};
    // utime sets both times at once, so the access time changes along with the modification time.
    times.actime = time;
    times.modtime = time;
    return ::utime(path.c_str(), &times) == 0;
}

bool FileSystem::RenameFile(const std::string& from, const std::string& to)
{
    // Tested first, so a missing source leaves no new directories behind. A directory is not
    // accepted as the source.
    if (!IsFileExist(from)) {
        return false;
    }
    // The result can be ignored: if the target's directory is still missing, the rename fails and
    // reports it. On POSIX an existing target file is replaced.
    ForceDirectories(to);
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> FileSystem::FindFiles(const std::string& directory, bool recursive)
{
    std::vector<std::string> files;
    DIR* pHandle = ::opendir(directory.c_str());
    if (pHandle == nullptr) {
        // A directory that cannot be opened gives the same empty list as one without files.
        return files;
    }
    while (const dirent* pEntry = ::readdir(pHandle)) {
        const std::string name = pEntry->d_name;
        if (pEntry->d_type != DT_DIR) {
            // The name is joined on without a separator, so directory must end in "/", as the
            // recursive call sees to. Files whose names begin with a dot are listed too.
            files.push_back(directory + name);
        } else if (recursive && name.front() != '.') {
            // Skipping names that begin with a dot keeps "." and ".." out, which would otherwise
            // make the recursion run in circles. Hidden directories are skipped with them.
            std::vector<std::string> nested = FindFiles(directory + name + "/", true);
            files.insert(files.end(), nested.begin(), nested.end());
        }
    }
    ::closedir(pHandle);
    return files;
}

std::string FileSystem::FileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // "a/b.txt" gives "b.txt", and "a/" gives an empty name. Only "/" counts, so a path with
    // backslashes needs NormalizePath first.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FileSystem::FileDir(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // The slash itself is dropped: "a/b/c.txt" gives "a/b".
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileSystem::FileExtention(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    // Takes what follows the last dot, without the dot: "a.tar.gz" gives "gz".
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string FileSystem::RemoveFileExtention(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    // Cuts at the same last dot, so "a.tar.gz" becomes "a.tar".
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string FileSystem::NormalizePath(const std::string& path)
{
    std::string normalized = path;
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    // Runs after the backslashes are replaced, so a leading ".\" is removed as well. Only one
    // prefix goes: "././a" becomes "./a".
    if (normalized.size() >= 2 && normalized.compare(0, 2, "./") == 0) {
        normalized.erase(0, 2);
    }
    return normalized;
}

} // namespace jqv
