/*
 * Holds the program's directories behind a mutex and finds or reads files under the package root.
 * A package path is validated, then joined to the root; an empty string marks failure from there
 * on, and callers turn it into false or an empty result. Until a package root is set, every
 * package path fails.
 */
#include "engine/files/FileUtils.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

bool isRegularFile(const std::string& path)
{
    // `stat` follows symbolic links, so a link to a regular file counts as one.
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The whole file behind the descriptor, in one allocation and one read for a file that keeps
// its size while it is read.
bool readRegularFile(int descriptor, std::vector<std::uint8_t>& content)
{
    // Asks the open descriptor rather than the path, so the type and size belong to the very file
    // being read.
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t got = ::read(descriptor, content.data() + filled, content.size() - filled);
        // A signal interrupted the read before any byte arrived; try again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        // The file became shorter than its reported size; the resize below drops the unfilled
        // tail. Bytes added beyond that size are not read.
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    content.resize(filled);
    return true;
}

bool isValidSegment(const std::string& segment)
{
    return !segment.empty() && segment != "." && segment != "..";
}

} // namespace

std::mutex FileUtils::s_instanceMutex;
std::unique_ptr<FileUtils> FileUtils::s_pInstance;

FileUtils& FileUtils::getInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_pInstance) {
        s_pInstance.reset(new FileUtils());
    }
    // The lock covers only finding or making the instance; the reference is valid until
    // `destroyInstance` deletes the object.
    return *s_pInstance;
}

void FileUtils::destroyInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    s_pInstance.reset();
}

void FileUtils::setPackageRoot(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packageRoot = directory;
}

std::string FileUtils::getPackageRoot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packageRoot;
}

void FileUtils::setWritablePath(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = directory;
}

std::string FileUtils::getWritablePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writablePath;
}

void FileUtils::setTemporaryPath(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_temporaryPath = directory;
}

std::string FileUtils::getTemporaryPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_temporaryPath;
}

bool FileUtils::isValidPackagePath(const std::string& packagePath)
{
    if (packagePath.empty() || packagePath.front() == '/') {
        return false;
    }
    // Unsigned, because bytes of non-ASCII UTF-8 would be negative in a signed char and be refused
    // as below 0x20.
    for (unsigned char c : packagePath) {
        if (c < 0x20 || c == 0x7f || c == '\\') {
            return false;
        }
    }
    // Checks one segment per turn. "a/b" gives "a", then "b" with no slash left, so it passes;
    // "a/" ends with an empty segment and is refused, as is "a//b".
    std::string::size_type start = 0;
    while (true) {
        const auto slash = packagePath.find('/', start);
        const auto end = slash == std::string::npos ? packagePath.size() : slash;
        if (!isValidSegment(packagePath.substr(start, end - start))) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
        start = slash + 1;
    }
}

std::string FileUtils::packageFilePath(const std::string& packagePath) const
{
    if (!isValidPackagePath(packagePath)) {
        return std::string();
    }
    // Taken after validation, which touches no member. The mutex is not recursive, so callers must
    // not hold it.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_packageRoot.empty()) {
        return std::string();
    }
    return m_packageRoot + "/" + packagePath;
}

bool FileUtils::isPackageFile(const std::string& packagePath) const
{
    return isRegularFile(packageFilePath(packagePath));
}

bool FileUtils::readPackageFile(const std::string& packagePath, std::vector<std::uint8_t>& bytes) const
{
    const std::string path = packageFilePath(packagePath);
    if (path.empty()) {
        return false;
    }
    // Opened without blocking, so a special file is refused by its type rather than waited on.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // Filled apart from `bytes`, which is swapped in only on success, so a failed read leaves the
    // caller's content alone.
    std::vector<std::uint8_t> content;
    const bool read = readRegularFile(descriptor, content);
    ::close(descriptor);
    if (read) {
        bytes.swap(content);
    }
    return read;
}

std::string FileUtils::resolvePackagePath(const std::string& path) const
{
    const std::string candidate = !path.empty() && path.front() == '/' ? path : packageFilePath(path);
    return isRegularFile(candidate) ? candidate : std::string();
}

} // namespace engine
