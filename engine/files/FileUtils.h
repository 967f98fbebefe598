#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Where the program's files are: a package root directory standing in for the packaged assets, the
// writable data directory and the temporary directory. Safe to use from any thread.
class FileUtils {
public:
    static FileUtils& getInstance();
    // Forgets every directory; the next getInstance starts afresh.
    static void destroyInstance();

    void setPackageRoot(const std::string& directory);
    std::string getPackageRoot() const;
    void setWritablePath(const std::string& directory);
    std::string getWritablePath() const;
    void setTemporaryPath(const std::string& directory);
    std::string getTemporaryPath() const;

    // A package path is relative to the package root: no empty, "." or ".." segment, no leading
    // slash, backslash or control character, so it never leaves the root.
    static bool isValidPackagePath(const std::string& packagePath);

    bool isPackageFile(const std::string& packagePath) const;
    bool readPackageFile(const std::string& packagePath, std::vector<std::uint8_t>& bytes) const;

    // The file a player opens: an absolute path names a local file as it is, any other path a
    // package file. Empty when no regular file is there.
    std::string resolvePackagePath(const std::string& path) const;

private:
    FileUtils() = default;

    std::string packageFilePath(const std::string& packagePath) const;

    // Guards s_pInstance.
    static std::mutex s_instanceMutex;
    static std::unique_ptr<FileUtils> s_pInstance;

    // Guards the three paths below.
    mutable std::mutex m_mutex;
    std::string m_packageRoot;
    std::string m_writablePath;
    std::string m_temporaryPath;
};

} // namespace engine
