#include "resource/ResourceManager.h"

#include "engine/base/MainThread.h"
#include "engine/loop/Director.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManagerImpl.h"

namespace jqv {

engine::RefPtr<ResourceManager::Impl> ResourceManager::s_pImpl;

void ResourceManager::initialize()
{
    engine::MainThread::check("ResourceManager::initialize");
    terminate();
    s_pImpl = engine::RefPtr<Impl>::adopt(new Impl());
    s_pImpl->initialize();
    // When the renderer starts again on a new graphics context, the textures are read again.
    engine::Director::getInstance().setContextRestoredHandler(
        &ResourceManager::reloadResourcesWhenGLDeviceLost);
}

void ResourceManager::terminate()
{
    engine::MainThread::check("ResourceManager::terminate");
    if (!s_pImpl) {
        return;
    }
    s_pImpl->terminate();
    s_pImpl.reset();
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().setContextRestoredHandler(nullptr);
    }
}

bool ResourceManager::isInitialized()
{
    engine::MainThread::check("ResourceManager::isInitialized");
    return s_pImpl != nullptr;
}

bool ResourceManager::request(const std::string& path, FilePathRule rule, const ResourceFactory& factory,
                              Callback callback)
{
    engine::MainThread::check("ResourceManager::request");
    return s_pImpl->request(path, rule, factory, std::move(callback));
}

std::shared_ptr<Resource> ResourceManager::loadBlocking(const std::string& path, FilePathRule rule,
                                                        const ResourceFactory& factory)
{
    engine::MainThread::check("ResourceManager::loadBlocking");
    return s_pImpl->loadBlocking(path, rule, factory);
}

bool ResourceManager::exists(const std::string& path, FilePathRule rule)
{
    engine::MainThread::check("ResourceManager::exists");
    return s_pImpl->exists(path, rule);
}

bool ResourceManager::preload(const std::string& path)
{
    engine::MainThread::check("ResourceManager::preload");
    return s_pImpl->preloadMicroBin(path);
}

bool ResourceManager::isCached(const std::string& path)
{
    engine::MainThread::check("ResourceManager::isCached");
    return s_pImpl->isCached(FileSystem::NormalizePath(path));
}

bool ResourceManager::loadDataDirect(std::vector<unsigned char>& bytes, const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadDataDirect");
    return s_pImpl && s_pImpl->loadData(bytes, path);
}

bool ResourceManager::loadBlockWaitMicroBin(const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadBlockWaitMicroBin");
    return s_pImpl->loadBlockWaitMicroBin(path);
}

bool ResourceManager::loadBlockWaitMicroBin(StorageType type, const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadBlockWaitMicroBin");
    return s_pImpl->loadBlockWaitMicroBin(type, path);
}

void ResourceManager::unload(const std::string& path)
{
    engine::MainThread::check("ResourceManager::unload");
    s_pImpl->unload(path);
}

void ResourceManager::unload(ResourceCacheType type)
{
    engine::MainThread::check("ResourceManager::unload");
    s_pImpl->unload(type);
}

void ResourceManager::unloadMicroBin(const std::string& path)
{
    engine::MainThread::check("ResourceManager::unloadMicroBin");
    s_pImpl->unloadMicroBin(path);
}

void ResourceManager::unloadUnusedResources()
{
    engine::MainThread::check("ResourceManager::unloadUnusedResources");
    if (s_pImpl) {
        s_pImpl->unloadUnusedResources();
    }
}

void ResourceManager::unloadAllResources()
{
    engine::MainThread::check("ResourceManager::unloadAllResources");
    if (s_pImpl) {
        s_pImpl->unloadAllResources();
    }
}

void ResourceManager::reloadResourcesWhenGLDeviceLost()
{
    engine::MainThread::check("ResourceManager::reloadResourcesWhenGLDeviceLost");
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

std::vector<std::string> ResourceManager::findFiles(const std::string& dir, bool recursive,
                                                    const std::vector<StorageType>& types)
{
    engine::MainThread::check("ResourceManager::findFiles");
    return s_pImpl->findFiles(dir, recursive, types);
}

} // namespace jqv
