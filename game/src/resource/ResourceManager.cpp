#include "resource/ResourceManager.h"

#include "engine/base/MainThread.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManagerImpl.h"

namespace jqv {

ResourceManager::Impl* ResourceManager::m_pImpl = nullptr;

void ResourceManager::initialize()
{
    engine::MainThread::check("ResourceManager::initialize");
    terminate();
    m_pImpl = new Impl();
    m_pImpl->initialize();
}

void ResourceManager::terminate()
{
    engine::MainThread::check("ResourceManager::terminate");
    if (!m_pImpl) {
        return;
    }
    m_pImpl->terminate();
    m_pImpl->release();
    m_pImpl = nullptr;
}

bool ResourceManager::isInitialized()
{
    engine::MainThread::check("ResourceManager::isInitialized");
    return m_pImpl != nullptr;
}

bool ResourceManager::request(const std::string& path, FilePathRule rule, const ResourceFactory& factory, Callback callback)
{
    engine::MainThread::check("ResourceManager::request");
    return m_pImpl->request(path, rule, factory, std::move(callback));
}

std::shared_ptr<Resource> ResourceManager::loadBlocking(
    const std::string& path, FilePathRule rule, const ResourceFactory& factory)
{
    engine::MainThread::check("ResourceManager::loadBlocking");
    return m_pImpl->loadBlocking(path, rule, factory);
}

bool ResourceManager::exists(const std::string& path, FilePathRule rule)
{
    engine::MainThread::check("ResourceManager::exists");
    return m_pImpl->exists(path, rule);
}

bool ResourceManager::preload(const std::string& path)
{
    engine::MainThread::check("ResourceManager::preload");
    return m_pImpl->preloadMicroBin(path);
}

bool ResourceManager::isCached(const std::string& path)
{
    engine::MainThread::check("ResourceManager::isCached");
    return m_pImpl->isCached(FileSystem::NormalizePath(path));
}

bool ResourceManager::loadDataDirect(std::vector<unsigned char>& bytes, const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadDataDirect");
    return m_pImpl && m_pImpl->loadData(bytes, path);
}

bool ResourceManager::loadBlockWaitMicroBin(const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadBlockWaitMicroBin");
    return m_pImpl->loadBlockWaitMicroBin(path);
}

bool ResourceManager::loadBlockWaitMicroBin(StorageType type, const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadBlockWaitMicroBin");
    return m_pImpl->loadBlockWaitMicroBin(type, path);
}

void ResourceManager::unload(const std::string& path)
{
    engine::MainThread::check("ResourceManager::unload");
    m_pImpl->unload(path);
}

void ResourceManager::unload(ResourceCacheType type)
{
    engine::MainThread::check("ResourceManager::unload");
    m_pImpl->unload(type);
}

void ResourceManager::unloadMicroBin(const std::string& path)
{
    engine::MainThread::check("ResourceManager::unloadMicroBin");
    m_pImpl->unloadMicroBin(path);
}

void ResourceManager::unloadUnusedResources()
{
    engine::MainThread::check("ResourceManager::unloadUnusedResources");
    if (m_pImpl) {
        m_pImpl->unloadUnusedResources();
    }
}

void ResourceManager::unloadAllResources()
{
    engine::MainThread::check("ResourceManager::unloadAllResources");
    if (m_pImpl) {
        m_pImpl->unloadAllResources();
    }
}

void ResourceManager::reloadResourcesWhenGLDeviceLost()
{
    engine::MainThread::check("ResourceManager::reloadResourcesWhenGLDeviceLost");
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
    engine::MainThread::check("ResourceManager::findFiles");
    return m_pImpl->findFiles(dir, recursive, types);
}

} // namespace jqv
