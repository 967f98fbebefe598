#include "resource/ResourceManager.h"

#include "resource/FileSystem.h"
#include "resource/ResourceManagerImpl.h"

namespace jqv {

ResourceManager::Impl* ResourceManager::m_pImpl = nullptr;

void ResourceManager::initialize()
{
    terminate();
    m_pImpl = new Impl();
    m_pImpl->initialize();
}

void ResourceManager::terminate()
{
    if (!m_pImpl) {
        return;
    }
    m_pImpl->terminate();
    m_pImpl->release();
    m_pImpl = nullptr;
}

bool ResourceManager::isInitialized()
{
    return m_pImpl != nullptr;
}

bool ResourceManager::request(const std::string& path, FilePathRule rule, const ResourceFactory& factory, Callback callback)
{
    return m_pImpl->request(path, rule, factory, std::move(callback));
}

std::shared_ptr<Resource> ResourceManager::loadBlocking(
    const std::string& path, FilePathRule rule, const ResourceFactory& factory)
{
    return m_pImpl->loadBlocking(path, rule, factory);
}

bool ResourceManager::exists(const std::string& path, FilePathRule rule)
{
    return m_pImpl->exists(path, rule);
}

bool ResourceManager::preload(const std::string& path)
{
    return m_pImpl->preloadMicroBin(path);
}

bool ResourceManager::isCached(const std::string& path)
{
    return m_pImpl->isCached(FileSystem::NormalizePath(path));
}

bool ResourceManager::loadDataDirect(std::vector<unsigned char>& bytes, const std::string& path)
{
    return m_pImpl && m_pImpl->loadData(bytes, path);
}

bool ResourceManager::loadBlockWaitMicroBin(const std::string& path)
{
    return m_pImpl->loadBlockWaitMicroBin(path);
}

bool ResourceManager::loadBlockWaitMicroBin(StorageType type, const std::string& path)
{
    return m_pImpl->loadBlockWaitMicroBin(type, path);
}

void ResourceManager::unload(const std::string& path)
{
    m_pImpl->unload(path);
}

void ResourceManager::unload(ResourceCacheType type)
{
    m_pImpl->unload(type);
}

void ResourceManager::unloadMicroBin(const std::string& path)
{
    m_pImpl->unloadMicroBin(path);
}

void ResourceManager::unloadUnusedResources()
{
    if (m_pImpl) {
        m_pImpl->unloadUnusedResources();
    }
}

void ResourceManager::unloadAllResources()
{
    if (m_pImpl) {
        m_pImpl->unloadAllResources();
    }
}

void ResourceManager::reloadResourcesWhenGLDeviceLost()
{
    if (m_pImpl) {
        m_pImpl->reloadResourcesWhenGLDeviceLost();
    }
}

void ResourceManager::updatePatchFileList()
{
    m_pImpl->updatePatchFileList();
}

const std::string& ResourceManager::getPatchRootPath()
{
    return m_pImpl->getPatchRootPath();
}

std::vector<std::string> ResourceManager::findFiles(
    const std::string& dir, bool recursive, const std::vector<StorageType>& types)
{
    return m_pImpl->findFiles(dir, recursive, types);
}

} // namespace jqv
