#include "engine/files/FileUtils.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace engine {
namespace {

bool isRegularFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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
    for (unsigned char c : packagePath) {
        if (c < 0x20 || c == 0x7f || c == '\\') {
            return false;
        }
    }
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
    if (!isRegularFile(path)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::vector<std::uint8_t> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return false;
    }
    bytes.swap(content);
    return true;
}

std::string FileUtils::resolvePackagePath(const std::string& path) const
{
    const std::string candidate = !path.empty() && path.front() == '/' ? path : packageFilePath(path);
    return isRegularFile(candidate) ? candidate : std::string();
}

} // namespace engine
