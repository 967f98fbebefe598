#include "resource/ResourceManager.h"

#include "resource/FileSystem.h"
#include "resource/ResourceManagerImpl.h"

namespace jqv {

ResourceManager::Impl* ResourceManager::s_pImpl = nullptr;

void ResourceManager::initialize()
{
    terminate();
    s_pImpl = new Impl();
    s_pImpl->initialize();
}

void ResourceManager::terminate()
{
    if (!s_pImpl) {
        return;
    }
    s_pImpl->terminate();
    s_pImpl->release();
    s_pImpl = nullptr;
}

bool ResourceManager::isInitialized()
{
    return s_pImpl != nullptr;
}

bool ResourceManager::request(const std::string& path, FilePathRule rule, const ResourceFactory& factory, Callback callback)
{
    return s_pImpl->request(path, rule, factory, std::move(callback));
}

std::shared_ptr<Resource> ResourceManager::loadBlocking(
    const std::string& path, FilePathRule rule, const ResourceFactory& factory)
{
    return s_pImpl->loadBlocking(path, rule, factory);
}

bool ResourceManager::exists(const std::string& path, FilePathRule rule)
{
    return s_pImpl->exists(path, rule);
}

bool ResourceManager::preload(const std::string& path)
{
    return s_pImpl->preloadMicroBin(path);
}

bool ResourceManager::isCached(const std::string& path)
{
    return s_pImpl->isCached(FileSystem::NormalizePath(path));
}

bool ResourceManager::loadDataDirect(std::vector<unsigned char>& bytes, const std::string& path)
{
    return s_pImpl && s_pImpl->loadData(bytes, path);
}

bool ResourceManager::loadBlockWaitMicroBin(const std::string& path)
{
    return s_pImpl->loadBlockWaitMicroBin(path);
}

bool ResourceManager::loadBlockWaitMicroBin(StorageType type, const std::string& path)
{
    return s_pImpl->loadBlockWaitMicroBin(type, path);
}

void ResourceManager::unload(const std::string& path)
{
    s_pImpl->unload(path);
}

void ResourceManager::unload(ResourceCacheType type)
{
    s_pImpl->unload(type);
}

void ResourceManager::unloadMicroBin(const std::string& path)
{
    s_pImpl->unloadMicroBin(path);
}

void ResourceManager::unloadUnusedResources()
{
    if (s_pImpl) {
        s_pImpl->unloadUnusedResources();
    }
}

void ResourceManager::unloadAllResources()
{
    if (s_pImpl) {
        s_pImpl->unloadAllResources();
    }
}

void ResourceManager::reloadResourcesWhenGLDeviceLost()
{
    if (s_pImpl) {
        s_pImpl->reloadResourcesWhenGLDeviceLost();
    }
}

void ResourceManager::updatePatchFileList()
{
    s_pImpl->updatePatchFileList();
}

const std::string& ResourceManager::getPatchRootPath()
{
    return s_pImpl->getPatchRootPath();
}

std::vector<std::string> ResourceManager::findFiles(
    const std::string& dir, bool recursive, const std::vector<StorageType>& types)
{
    return s_pImpl->findFiles(dir, recursive, types);
}

} // namespace jqv
