/*
 * Forwards the static calls of ResourceManager to the single Impl held in s_pImpl. initialize
 * creates that Impl and registers the reload handler with the Director, and terminate undoes both.
 * Every call of the class defined here, except updatePatchFileList and getPatchRootPath, first
 * checks that it runs on the main thread. Without an Impl, the requests and queries answer with
 * false, null or an empty result, while the unloads and the reload simply do nothing.
 */
#include "resource/ResourceManager.h"

#include "base/logging/Log.h"
#include "engine/base/MainThread.h"
#include "engine/loop/Director.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManagerImpl.h"

namespace jqv {

namespace {

// A caller that runs before the manager exists (or after it ended) gets a failed answer, not a crash.
void logNotInitialized(const char* pCall, const std::string& path)
{
    log::push(log::Resource, log::Error, "%s : ResourceManager is not initialized. : %s", pCall,
              path.c_str());
}

} // namespace

engine::RefPtr<ResourceManager::Impl> ResourceManager::s_pImpl;
// terminate leaves this number alone. After initialize, terminate and initialize again it is at
// least 2, so a result remembered under 1 is recognised as stale.
unsigned ResourceManager::s_fileListVersion = 0;

void ResourceManager::initialize()
{
    engine::MainThread::check("ResourceManager::initialize");
    // Ends a running manager first, so a second initialize starts with a fresh Impl; without one
    // this does nothing.
    terminate();
    s_pImpl = engine::RefPtr<Impl>::adopt(new Impl());
    s_pImpl->initialize();
    ++s_fileListVersion;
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
    // The Impl is shut down explicitly because reset() may not destroy it: a posted patch-list
    // update can still hold a reference.
    s_pImpl->terminate();
    s_pImpl.reset();
    // Asking hasInstance first keeps shutdown from calling getInstance when no Director exists.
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
    if (!s_pImpl) {
        logNotInitialized("request", path);
        // The callback is dropped uncalled here, so the caller must act on the false answer.
        return false;
    }
    return s_pImpl->request(path, rule, factory, std::move(callback));
}

std::shared_ptr<Resource> ResourceManager::loadBlocking(const std::string& path, FilePathRule rule,
                                                        const ResourceFactory& factory)
{
    engine::MainThread::check("ResourceManager::loadBlocking");
    if (!s_pImpl) {
        logNotInitialized("loadBlocking", path);
        // loadBlockWait passes this null through resourceCast, which returns it without logging a
        // kind mismatch.
        return nullptr;
    }
    return s_pImpl->loadBlocking(path, rule, factory);
}

bool ResourceManager::exists(const std::string& path, FilePathRule rule)
{
    engine::MainThread::check("ResourceManager::exists");
    if (!s_pImpl) {
        logNotInitialized("exists", path);
        // A false answer given before initialize says nothing about what the storages hold.
        return false;
    }
    return s_pImpl->exists(path, rule);
}

// Takes packs only. A single resource is preloaded by the template overload, which goes through
// request with an empty callback.
bool ResourceManager::preload(const std::string& path)
{
    engine::MainThread::check("ResourceManager::preload");
    if (!s_pImpl) {
        logNotInitialized("preload", path);
        return false;
    }
    return s_pImpl->preloadMicroBin(path);
}

bool ResourceManager::isCached(const std::string& path)
{
    engine::MainThread::check("ResourceManager::isCached");
    if (!s_pImpl) {
        logNotInitialized("isCached", path);
        return false;
    }
    // The path is normalised here because the cache is keyed by normalised paths; the other calls
    // hand theirs to the Impl as given.
    return s_pImpl->isCached(FileSystem::NormalizePath(path));
}

bool ResourceManager::loadDataDirect(std::vector<unsigned char>& bytes, const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadDataDirect");
    // Without a manager this answers false with no log line, unlike the other loads, and leaves
    // the bytes untouched.
    return s_pImpl && s_pImpl->loadData(bytes, path);
}

bool ResourceManager::loadBlockWaitMicroBin(const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadBlockWaitMicroBin");
    if (!s_pImpl) {
        logNotInitialized("loadBlockWaitMicroBin", path);
        return false;
    }
    return s_pImpl->loadBlockWaitMicroBin(path);
}

// Logs under the same name as the overload above, so a log line does not tell which of the two was
// called.
bool ResourceManager::loadBlockWaitMicroBin(StorageType type, const std::string& path)
{
    engine::MainThread::check("ResourceManager::loadBlockWaitMicroBin");
    if (!s_pImpl) {
        logNotInitialized("loadBlockWaitMicroBin", path);
        return false;
    }
    return s_pImpl->loadBlockWaitMicroBin(type, path);
}

void ResourceManager::unload(const std::string& path)
{
    engine::MainThread::check("ResourceManager::unload");
    if (s_pImpl) {
        s_pImpl->unload(path);
    }
}

void ResourceManager::unload(ResourceCacheType type)
{
    engine::MainThread::check("ResourceManager::unload");
    if (s_pImpl) {
        s_pImpl->unload(type);
    }
}

void ResourceManager::unloadMicroBin(const std::string& path)
{
    engine::MainThread::check("ResourceManager::unloadMicroBin");
    if (s_pImpl) {
        s_pImpl->unloadMicroBin(path);
    }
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

// initialize registers this as the context-restored handler. It can also be called directly, hence
// the test for an Impl.
void ResourceManager::reloadResourcesWhenGLDeviceLost()
{
    engine::MainThread::check("ResourceManager::reloadResourcesWhenGLDeviceLost");
    if (s_pImpl) {
        s_pImpl->reloadResourcesWhenGLDeviceLost();
    }
}

void ResourceManager::updatePatchFileList()
{
    if (!s_pImpl) {
        logNotInitialized("updatePatchFileList", std::string());
        return;
    }
    // On return the update is only posted, so the lists and the version number may still be the
    // old ones.
    s_pImpl->updatePatchFileList();
}

const std::string& ResourceManager::getPatchRootPath()
{
    // A static string gives the returned reference something that outlives the call when there is
    // no manager.
    static const std::string kNoRoot;
    return s_pImpl ? s_pImpl->getPatchRootPath() : kNoRoot;
}

std::vector<std::string> ResourceManager::findFiles(const std::string& dir, bool recursive,
                                                    const std::vector<StorageType>& types)
{
    engine::MainThread::check("ResourceManager::findFiles");
    if (!s_pImpl) {
        logNotInitialized("findFiles", dir);
        return {};
    }
    return s_pImpl->findFiles(dir, recursive, types);
}

} // namespace jqv
