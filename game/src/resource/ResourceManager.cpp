#include "resource/ResourceManager.h"

#include "system/logging/Log.h"

namespace jqv {

std::unique_ptr<ResourceManager> ResourceManager::s_pInstance;

ResourceManager* ResourceManager::getInstance()
{
    if (!s_pInstance) {
        initialize();
    }
    return s_pInstance.get();
}

void ResourceManager::initialize()
{
    s_pInstance.reset(new ResourceManager());
}

void ResourceManager::terminate()
{
    s_pInstance.reset();
}

void ResourceManager::unload(const std::string& path)
{
    m_cache.erase(FileSystem::NormalizePath(path));
}

void ResourceManager::unloadUnusedResources()
{
    for (auto entry = m_cache.begin(); entry != m_cache.end();) {
        entry = entry->second.use_count() == 1 ? m_cache.erase(entry) : std::next(entry);
    }
}

std::string ResourceManager::filePath(const std::string& name) const
{
    return m_rootDirectory + "/" + name;
}

bool ResourceManager::readBytes(const std::string& callerPath, const std::string& name,
                                std::vector<unsigned char>& bytes) const
{
    const std::string file = filePath(name);
    if (!FileSystem::IsFileExist(file)) {
        log::push(log::Resource, log::Error, "loadBlockWait : Not found storage. : %s", callerPath.c_str());
        return false;
    }
    if (!FileSystem::ReadFile(file, bytes) || bytes.empty()) {
        logFailedLoad(callerPath);
        return false;
    }
    return true;
}

std::shared_ptr<Resource> ResourceManager::findCached(const std::string& name) const
{
    const auto found = m_cache.find(name);
    return found != m_cache.end() ? found->second : nullptr;
}

void ResourceManager::logFailedLoad(const std::string& callerPath) const
{
    log::push(log::Resource, log::Error, "loadBlockWait : failed to load. : %s", callerPath.c_str());
}

} // namespace jqv
