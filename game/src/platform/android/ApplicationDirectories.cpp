/*
 * Keeps one cache directory path for the whole process, with reads and writes of it made under a
 * shared mutex. The getter and the setter both add the closing slash where it is absent, so a
 * caller can append a file name directly.
 */
#include "platform/android/ApplicationDirectories.h"

#include "engine/files/FileUtils.h"

#include <mutex>

namespace jqv::application {

namespace {

std::mutex& directoryMutex()
{
    // Guards recordedCacheDirectory().
    static std::mutex mutex;
    return mutex;
}

std::string& recordedCacheDirectory()
{
    static std::string directory;
    return directory;
}

std::string withTrailingSlash(std::string directory)
{
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

} // namespace

std::string GetCacheDirectory()
{
    {
        std::lock_guard<std::mutex> lock(directoryMutex());
        // An empty string means nothing is recorded, so SetCacheDirectory("") brings the fallback
        // back.
        if (!recordedCacheDirectory().empty()) {
            return recordedCacheDirectory();
        }
    }
    return withTrailingSlash(engine::FileUtils::getInstance().getWritablePath());
}

void SetCacheDirectory(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(directoryMutex());
    recordedCacheDirectory() = directory.empty() ? std::string() : withTrailingSlash(directory);
}

} // namespace jqv::application
