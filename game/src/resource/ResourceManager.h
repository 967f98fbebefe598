#pragma once

#include "resource/FileSystem.h"
#include "resource/Resource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

// Loads resources synchronously from the files below one root directory and caches them by
// normalised path.
class ResourceManager {
public:
    static ResourceManager* getInstance();
    // Replaces an earlier manager (and its cache) with a new one.
    static void initialize();
    static void terminate();

    void setRootDirectory(const std::string& directory) { m_rootDirectory = directory; }
    const std::string& getRootDirectory() const { return m_rootDirectory; }

    // The cached resource, or the file loaded now; empty, after a log line, when there is none.
    template <class T>
    std::shared_ptr<T> loadBlockWait(const std::string& path);

    template <class T>
    bool isExist(const std::string& path) const
    {
        return FileSystem::IsFileExist(filePath(FileSystem::NormalizePath(path)));
    }

    void unload(const std::string& path);
    void unloadUnusedResources();

private:
    std::string filePath(const std::string& name) const;
    // The file's bytes, or false after logging why there are none.
    bool readBytes(const std::string& callerPath, const std::string& name, std::vector<unsigned char>& bytes) const;
    std::shared_ptr<Resource> findCached(const std::string& name) const;
    void logFailedLoad(const std::string& callerPath) const;

    static std::unique_ptr<ResourceManager> s_pInstance;

    std::string m_rootDirectory = ".";
    std::map<std::string, std::shared_ptr<Resource>> m_cache;
};

template <class T>
std::shared_ptr<T> ResourceManager::loadBlockWait(const std::string& path)
{
    const std::string name = FileSystem::NormalizePath(path);
    if (auto cached = std::dynamic_pointer_cast<T>(findCached(name))) {
        return cached;
    }
    std::vector<unsigned char> bytes;
    if (!readBytes(path, name, bytes)) {
        return nullptr;
    }
    auto resource = std::make_shared<T>(name);
    if (!resource->load(std::move(bytes))) {
        logFailedLoad(path);
        return nullptr;
    }
    m_cache.emplace(name, resource);
    return resource;
}

} // namespace jqv
