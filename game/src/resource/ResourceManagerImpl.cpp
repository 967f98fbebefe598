/*
 * Loads resources by normalized name, in the background or at once on the calling thread, and
 * caches the results. A background request is entered in m_pending and queued; the loader thread
 * reads and parses it, and a later update() completes it, caches it and runs its callbacks. A
 * request for a cached resource is answered by a later update() too, through m_deferred. Both
 * kinds of answer share one time budget per update, which then sweeps the cache and wakes the
 * loader. initialize() has to run before any request, and terminate() joins the thread before it
 * empties the tables.
 */
#include "resource/ResourceManagerImpl.h"

#include "base/logging/Log.h"
#include "base/platform/Application.h"
#include "base/schedule/Synchronizer.h"
#include "base/time/GameTimer.h"
#include "resource/FileSystem.h"
#include "resource/NullResource.h"
#include "resource/PackageStorage.h"
#include "resource/PatchStorage.h"
#include "resource/resources/MicroBinResource.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <unordered_set>

namespace jqv {

namespace {

std::uint64_t now()
{
    return GameTimer::getImmediateTime();
}

void logLoaderException(const std::string& path, const char* what)
{
    log::push(log::Resource, log::Error, "load : failed to prepare. : %s : %s", path.c_str(), what);
}

bool readFrom(IStorage& storage, std::vector<unsigned char>& bytes, const std::string& path)
{
    // Cleared first because emptiness is the failure signal: stale bytes would pass for a
    // successful read. It also means that a file of zero length counts as a failed load.
    bytes.clear();
    storage.loadData(bytes, path);
    return !bytes.empty();
}

} // namespace

void ResourceManager::Impl::LoadingCallback::execute(const std::shared_ptr<Resource>& pResource)
{
    // The list is moved out before the first call, so a callback that adds to this entry cannot
    // invalidate the loop. Empty callbacks are skipped, and a failed load arrives as a null
    // pResource.
    std::vector<Callback> running;
    running.swap(callbacks);
    for (Callback& callback : running) {
        if (callback) {
            callback(pResource);
        }
    }
}

// Takes the queue a batch at a time and works through it without holding the queue lock. The batch
// keeps a reference to its resources until the inner loop ends, so one that is already cached
// still has a use count above 1 for sweep().
void ResourceManager::Impl::AsyncLoader::operator()(Impl& impl)
{
    while (m_running.load()) {
        for (const std::shared_ptr<Resource>& pResource : impl.popLoadingQueue()) {
            // Checked between resources so that terminate() waits for at most the load in
            // progress, not for the rest of the batch.
            if (!m_running.load()) {
                return;
            }
            impl.loadOnLoaderThread(pResource);
        }
    }
}

void ResourceManager::Impl::AsyncLoader::start(Impl& impl)
{
    // Set before the thread exists: a thread that started first could read false and leave its
    // loop at once.
    m_running.store(true);
    m_thread = std::thread([this, &impl] { (*this)(impl); });
}

void ResourceManager::Impl::AsyncLoader::join()
{
    // Not joinable if no request ever started the loader, or if terminate() has already run; the
    // destructor calls it again.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ResourceManager::Impl::AsyncLoader::popLoadedResource(std::deque<std::shared_ptr<Resource>>& into)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    into.insert(into.end(), std::make_move_iterator(m_completed.begin()),
                std::make_move_iterator(m_completed.end()));
    m_completed.clear();
}

void ResourceManager::Impl::AsyncLoader::pushLoaded(std::shared_ptr<Resource> pResource)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_completed.push_back(std::move(pResource));
}

// The result is added to now(), so it is in the clock's own unit. A dt of 0.0625 gives 62.5, cut
// to 62 and halved to 31; a dt of 0.5 gives 250, held to 125. A zero, negative or NaN dt fails the
// comparison and yields the minimum of 10.
std::uint64_t ResourceManager::Impl::frameBudget(float dt)
{
    const double milliseconds = static_cast<double>(dt) * 1000.0;
    // The cap of 1e12 comes before the cast, since converting a double too large for the integer
    // type is undefined.
    const std::uint64_t whole =
        milliseconds > 0.0 ? static_cast<std::uint64_t>(std::min(milliseconds, 1e12)) : 0;
    return std::clamp<std::uint64_t>(whole / 2, kMinimumBudget, kMaximumBudget);
}

ResourceManager::Impl::~Impl()
{
    terminate();
}

void ResourceManager::Impl::initialize()
{
    m_patchRoot = application::GetCacheDirectory() + "patch/";
    m_pMicroBinCache = std::make_shared<MicroBinCacheStorage>();
    m_pMicroBinCache->initialize();
    // Registered here without its file tables; replaceCacheAfterPatch() initializes it from
    // m_patchRoot.
    auto pPatch = std::make_shared<PatchStorage>(m_pMicroBinCache);
    auto pPackage = std::make_shared<PackageStorage>(m_pMicroBinCache);
    pPackage->initialize();
    // This order is the search order. findStorage() takes the first storage that has the file, so
    // a cached pack hides a patch file, and a patch file hides the packaged one.
    m_storages = {m_pMicroBinCache, pPatch, pPackage};
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, INT_MAX, false);
    m_pLoaderWork = std::make_unique<engine::BackgroundWork::Source>("the resource loader",
                                                                     [this] { return loaderOwesWork(); });
}

void ResourceManager::Impl::terminate()
{
    // Goes first because its lambda calls back into this object, whose state is about to be taken
    // apart.
    m_pLoaderWork.reset();
    {
        // The flag is cleared under the queue lock because popLoadingQueue() tests it under the
        // same lock just before waiting. Without the lock, the signal could fall between that test
        // and the wait, and the join below would never return.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_loader.clearRunning();
    }
    m_queueSignal.notify_all();
    m_loader.join();
    // The director may already be gone when this runs from the destructor at shutdown.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    }
    m_cache.clear();
    m_completedQueue.clear();
    // Empties the loader's finished list by way of m_completedQueue. After the join nothing can be
    // added to it, and the results are dropped without running callbacks.
    m_loader.popLoadedResource(m_completedQueue);
    m_completedQueue.clear();
    m_storages.clear();
    m_pMicroBinCache.reset();
    m_pending.clear();
    m_deferred.clear();
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_loadingQueue.clear();
}

void ResourceManager::Impl::update(float dt)
{
    // The lock is held through the callbacks below, so nothing they call on this thread may take
    // m_updateMutex. If it is taken elsewhere, this frame's work is left for the next update.
    std::unique_lock<std::mutex> lock(m_updateMutex, std::try_to_lock);
    if (!lock.owns_lock()) {
        return;
    }
    // One deadline serves both steps: answers for cached resources go first, and finished loads
    // get what time is left.
    const std::uint64_t deadline = now() + frameBudget(dt);
    answerDeferred(deadline);
    finishCompleted(deadline);
    for (const std::shared_ptr<IStorage>& pStorage : m_storages) {
        pStorage->update();
    }
    sweep();
    // Comes last, so that requests made by this frame's callbacks are signalled in this same
    // frame.
    raiseQueueSignal();
}

// Returns false only when no storage has the file, and then the callback is not kept. A true
// result promises an attempt, not a success: a later read or parse failure reaches the callback as
// null. The callback is not run from inside this call.
bool ResourceManager::Impl::request(const std::string& path, FilePathRule rule,
                                    const ResourceFactory& factory, Callback callback)
{
    const std::string name = FileSystem::NormalizePath(path);
    const auto cached = m_cache.find(name);
    if (cached != m_cache.end()) {
        // Pinned so that sweep() and unloadUnusedResources() leave the entry alone until
        // answerDeferred() has run.
        cached->second.pinned = true;
        cached->second.expiry = now() + kCacheLifetime;
        // Made even without a callback, because handling this entry is what takes the pin off
        // again.
        LoadingCallback& deferred = m_deferred[name];
        if (callback) {
            deferred.callbacks.push_back(std::move(callback));
        }
        return true;
    }
    const auto pending = m_pending.find(name);
    // The name is already being loaded, so the callback joins that load and no second read is
    // queued.
    if (pending != m_pending.end()) {
        if (callback) {
            pending->second.callbacks.push_back(std::move(callback));
        }
        return true;
    }
    const std::string file = filePathOf(name, rule);
    IStorage* pStorage = findStorage(file);
    if (!pStorage) {
        log::push(log::Resource, log::Error, "load : Not found storage. : %s", path.c_str());
        return false;
    }
    std::shared_ptr<Resource> pResource = createResource(factory, pStorage->getType(), name, file);
    // Also made without a callback, so that later requests for the same name find a load under
    // way.
    LoadingCallback& entry = m_pending[name];
    if (callback) {
        entry.callbacks.push_back(std::move(callback));
    }
    // Queued before the thread starts, so a new loader finds the work without waiting for a
    // signal. A loader that is already asleep is woken by the next update().
    pushLoadingQueue(std::move(pResource));
    startLoader();
    return true;
}

// Loads on the calling thread and returns null on failure. It does not look at m_pending: if the
// same name is also being loaded in the background, the file is read here as well, and the
// callbacks waiting for it get this result.
std::shared_ptr<Resource> ResourceManager::Impl::loadBlocking(const std::string& path, FilePathRule rule,
                                                              const ResourceFactory& factory)
{
    const std::string name = FileSystem::NormalizePath(path);
    const auto cached = m_cache.find(name);
    if (cached != m_cache.end()) {
        return cached->second.pResource;
    }
    const std::string file = filePathOf(name, rule);
    IStorage* pStorage = findStorage(file);
    if (!pStorage) {
        log::push(log::Resource, log::Error, "loadBlockWait : Not found storage. : %s", path.c_str());
        return nullptr;
    }
    std::shared_ptr<Resource> pResource = createResource(factory, pStorage->getType(), name, file);
    std::shared_ptr<Resource> pResult;
    try {
        // The storage just found still holds the file: nothing runs in between.
        std::vector<unsigned char> bytes;
        // A dummy resource has no file to read and is given empty bytes; for others an empty read
        // is a failure.
        if ((pResource->isDummy() || readFrom(*pStorage, bytes, file)) && pResource->loading(bytes)) {
            pResource->loadComplete();
            pResult = pResource;
        }
    } catch (const std::exception& error) {
        logLoaderException(path, error.what());
    }
    if (pResult) {
        // Cached before the callbacks run, so that a request for the same name from one of them
        // finds it.
        insertCache(pResult);
    } else {
        log::push(log::Resource, log::Error, "loadBlockWait : failed to load. : %s", path.c_str());
    }
    executeLoadCompreteCallback(name, pResult);
    if (pResult) {
        rememberForReload(pResult);
    }
    return pResult;
}

bool ResourceManager::Impl::exists(const std::string& path, FilePathRule rule) const
{
    return findStorage(FileSystem::NormalizePath(rule ? rule(path) : path)) != nullptr;
}

// The name must already be normalized, as it is compared directly with the keys of m_cache.
bool ResourceManager::Impl::isCached(const std::string& name) const
{
    return m_cache.count(name) != 0;
}

// Also runs on the loader thread, and reads m_storages without a lock. That holds because the list
// changes only in initialize() and, once the thread is joined, in terminate().
bool ResourceManager::Impl::loadData(std::vector<unsigned char>& bytes, const std::string& path) const
{
    bytes.clear();
    IStorage* pStorage = findStorage(path);
    return pStorage && readFrom(*pStorage, bytes, path);
}

bool ResourceManager::Impl::preloadMicroBin(const std::string& path)
{
    const std::string pack = normalizeMicroBinPath(path);
    if (m_pMicroBinCache->isCachedMicroBin(pack) || m_pending.count(pack) != 0) {
        return true;
    }
    MicroBinLoadableStorage* pStorage = findStorageContainsMicroBin(pack);
    if (!pStorage) {
        log::push(log::Resource, log::Error, "preload : Not found storage. : %s", path.c_str());
        return false;
    }
    auto pResource = std::make_shared<MicroBinResource>(pStorage->getType(), pack, pack);
    pResource->initialize();
    // An entry without callbacks: it marks the pack as on its way, so a second preload returns
    // early, and it goes when the result comes back.
    m_pending[pack];
    pushLoadingQueue(std::move(pResource));
    startLoader();
    return true;
}

bool ResourceManager::Impl::loadBlockWaitMicroBin(const std::string& path)
{
    const std::string pack = normalizeMicroBinPath(path);
    if (m_pMicroBinCache->isCachedMicroBin(pack)) {
        return true;
    }
    MicroBinLoadableStorage* pStorage = findStorageContainsMicroBin(pack);
    if (!pStorage) {
        log::push(log::Resource, log::Error, "loadBlockWaitMicroBin : Not found storage. : %s", path.c_str());
        return false;
    }
    return pStorage->loadMicroBin(pack);
}

bool ResourceManager::Impl::loadBlockWaitMicroBin(StorageType type, const std::string& path)
{
    const std::string pack = normalizeMicroBinPath(path);
    const auto found =
        std::find_if(m_storages.begin(), m_storages.end(), [type](const std::shared_ptr<IStorage>& pStorage) {
            return pStorage->getType() == type;
        });
    // The cast gives null for a storage of the right type that cannot load packs, which then ends
    // like a storage that was not found.
    auto* pStorage =
        found != m_storages.end() ? dynamic_cast<MicroBinLoadableStorage*>(found->get()) : nullptr;
    if (!pStorage || !pStorage->isMicroBinExist(path)) {
        log::push(log::Resource, log::Error, "loadBlockWaitMicroBin : Not found storage. : %d : %s",
                  static_cast<int>(type), path.c_str());
        return false;
    }
    m_pMicroBinCache->uncacheImmediately(path);
    return pStorage->loadMicroBin(pack);
}

void ResourceManager::Impl::unload(const std::string& path)
{
    // Drops just the cache's reference. Holders keep their resource, and the next request loads a
    // new one.
    m_cache.erase(FileSystem::NormalizePath(path));
}

void ResourceManager::Impl::unload(ResourceCacheType type)
{
    for (auto entry = m_cache.begin(); entry != m_cache.end();) {
        // The cache types are bit flags: an entry goes if it shares at least one bit with the
        // given type, whether or not it is still in use.
        const bool matches = (entry->second.pResource->getCacheType() & type) != 0;
        entry = matches ? m_cache.erase(entry) : std::next(entry);
    }
}

void ResourceManager::Impl::unloadMicroBin(const std::string& path)
{
    const std::string pack = normalizeMicroBinPath(path);
    m_cache.erase(pack);
    m_pMicroBinCache->uncache(pack);
}

void ResourceManager::Impl::unloadUnusedResources()
{
    for (auto entry = m_cache.begin(); entry != m_cache.end();) {
        // A use count of 1 means the cache holds the last reference. A pinned entry still owes an
        // answer to a request, so it stays.
        const bool unused = !entry->second.pinned && entry->second.pResource.use_count() == 1;
        entry = unused ? m_cache.erase(entry) : std::next(entry);
    }
    m_sweepCursor.clear();
}

void ResourceManager::Impl::unloadAllResources()
{
    m_cache.clear();
    m_sweepCursor.clear();
    m_pMicroBinCache->uncacheAll();
}

void ResourceManager::Impl::reloadResourcesWhenGLDeviceLost()
{
    for (auto entry = m_reloadList.begin(); entry != m_reloadList.end();) {
        // The list holds weak pointers, so it reaches resources that left the cache but are still
        // in use, without keeping them alive. Dead entries are removed on the way.
        if (std::shared_ptr<Resource> pResource = entry->lock()) {
            pResource->reloadWhenGLDeviceLost();
            ++entry;
        } else {
            entry = m_reloadList.erase(entry);
        }
    }
}

void ResourceManager::Impl::updatePatchFileList()
{
    // The cache and the patch tables belong to the main thread, so the patch thread only posts.
    const engine::RefPtr<Impl> pSelf(this);
    schedule::Synchronizer::call([pSelf] { pSelf->replaceCacheAfterPatch(); });
}

void ResourceManager::Impl::replaceCacheAfterPatch()
{
    // Declared outside the locked block, so the old resources lose their cache reference at the
    // end of the function, after the lock is released, and their destructors do not run under it.
    ResourceTable old;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        old.swap(m_cache);
    }
    // A posted call can arrive after terminate(), when the storages are gone and this is null. The
    // cache has been emptied by now, so later requests read files through the new patch tables.
    if (PatchStorage* pPatch = findPatchStorage()) {
        pPatch->initialize(m_patchRoot);
    }
    ++s_fileListVersion;
}

// Lists files in the order of m_storages, not of `types`, and names a file found in several
// storages once. An empty `types` matches no storage and gives an empty result.
std::vector<std::string> ResourceManager::Impl::findFiles(const std::string& dir, bool recursive,
                                                          const std::vector<StorageType>& types)
{
    std::string directory = FileSystem::NormalizePath(dir);
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    std::vector<std::string> result;
    std::unordered_set<std::string> seen;
    for (const std::shared_ptr<IStorage>& pStorage : m_storages) {
        if (std::find(types.begin(), types.end(), pStorage->getType()) == types.end()) {
            continue;
        }
        for (std::string& file : pStorage->findFiles(directory, recursive)) {
            if (seen.insert(file).second) {
                result.push_back(std::move(file));
            }
        }
    }
    return result;
}

// Gives the pack path for a directory, a bare name or a file name. With EXT for the extension,
// "ui/menu/", "ui/menu" and "ui/menu.png" all become "ui/menu.EXT".
std::string ResourceManager::Impl::normalizeMicroBinPath(const std::string& path)
{
    std::string pack = FileSystem::NormalizePath(path);
    if (!pack.empty() && pack.back() == '/') {
        pack.back() = '.';
        return pack + MicroBin::FileExtension;
    }
    // Whichever comes last decides. In "ui.v2/menu" it is the slash, so the dot in the directory
    // name is not taken for an extension.
    const std::size_t mark = pack.find_last_of("/.");
    if (mark == std::string::npos || pack[mark] == '/') {
        return pack + "." + MicroBin::FileExtension;
    }
    return pack.substr(0, mark + 1) + MicroBin::FileExtension;
}

std::shared_ptr<Resource> ResourceManager::Impl::createResource(const ResourceFactory& factory,
                                                                StorageType storage, const std::string& name,
                                                                const std::string& path) const
{
    std::shared_ptr<Resource> pResource = factory(storage, name, path);
    pResource->initialize();
    return pResource;
}

std::string ResourceManager::Impl::filePathOf(const std::string& name, FilePathRule rule) const
{
    return rule ? rule(name) : name;
}

IStorage* ResourceManager::Impl::findStorage(const std::string& path) const
{
    for (const std::shared_ptr<IStorage>& pStorage : m_storages) {
        if (pStorage->isExist(path)) {
            return pStorage.get();
        }
    }
    return nullptr;
}

MicroBinLoadableStorage* ResourceManager::Impl::findStorageContainsMicroBin(const std::string& path) const
{
    for (const std::shared_ptr<IStorage>& pStorage : m_storages) {
        auto* pLoadable = dynamic_cast<MicroBinLoadableStorage*>(pStorage.get());
        if (pLoadable && pLoadable->isMicroBinExist(path)) {
            return pLoadable;
        }
    }
    return nullptr;
}

PatchStorage* ResourceManager::Impl::findPatchStorage() const
{
    for (const std::shared_ptr<IStorage>& pStorage : m_storages) {
        if (pStorage->getType() == StorageType::Patch) {
            return dynamic_cast<PatchStorage*>(pStorage.get());
        }
    }
    return nullptr;
}

void ResourceManager::Impl::pushLoadingQueue(std::shared_ptr<Resource> pResource)
{
    // Raises no signal: raiseQueueSignal() does that once per update for everything queued since.
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_loadingQueue.push_back(std::move(pResource));
}

std::deque<std::shared_ptr<Resource>> ResourceManager::Impl::popLoadingQueue()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    // Asking for more work means the previous batch has been handed back in full.
    m_loaderBatchTaken = false;
    if (m_loadingQueue.empty() && m_loader.isRunning()) {
        m_loaderAsleep = true;
        // Waits without a loop: after a spurious wake or a stop the result may be empty, and the
        // loader's own loop then tests the running flag and asks again.
        m_queueSignal.wait(lock);
        m_loaderAsleep = false;
    }
    std::deque<std::shared_ptr<Resource>> taken;
    // Takes the whole queue at once, so the main thread can go on queueing while the batch loads.
    taken.swap(m_loadingQueue);
    m_loaderBatchTaken = !taken.empty();
    return taken;
}

void ResourceManager::Impl::startLoader()
{
    if (!m_loader.isRunning()) {
        m_loader.start(*this);
    }
}

// Does the part of a load that may run off the main thread; loadComplete() is left to
// finishCompleted(). One result is pushed whatever happens, because finishCompleted() clears the
// m_pending entry only when a result arrives, and without it later requests for the name would
// wait for good.
void ResourceManager::Impl::loadOnLoaderThread(const std::shared_ptr<Resource>& pResource)
{
    try {
        if (dynamic_cast<const MicroBinResource*>(pResource.get())) {
            if (MicroBinLoadableStorage* pStorage = findStorageContainsMicroBin(pResource->getPath())) {
                pStorage->loadMicroBin(pResource->getPath());
            } else {
                log::push(log::Resource, log::Error, "loadMicroBin : Not found storage. : %s",
                          pResource->getPath().c_str());
            }
            m_loader.pushLoaded(pResource);
            return;
        }
        std::vector<unsigned char> bytes;
        if (loadData(bytes, pResource->getPath()) && pResource->loading(bytes)) {
            m_loader.pushLoaded(pResource);
            return;
        }
    } catch (const std::exception& error) {
        logLoaderException(pResource->getPath(), error.what());
    } catch (...) {
        logLoaderException(pResource->getPath(), "unknown exception");
    }
    // Carries the failed resource's name, by which finishCompleted() finds the callbacks to
    // answer.
    m_loader.pushLoaded(std::make_shared<NullResource>(pResource->getStorageType(), pResource->getName(),
                                                       pResource->getPath()));
}

void ResourceManager::Impl::insertCache(const std::shared_ptr<Resource>& pResource)
{
    // emplace leaves an existing entry as it is, so when a blocking load has overtaken a
    // background one, the resource cached first stays.
    m_cache.emplace(pResource->getName(), ResourceCache{now() + kCacheLifetime, false, pResource});
}

void ResourceManager::Impl::executeLoadCompreteCallback(const std::string& name,
                                                        const std::shared_ptr<Resource>& pResource)
{
    const auto found = m_pending.find(name);
    // No entry means nobody is waiting, for example because loadBlocking() has already answered
    // the callbacks of this load.
    if (found == m_pending.end()) {
        return;
    }
    // Taken out before it runs, so a request made by one of its callbacks starts a load of its own.
    LoadingCallback entry = std::move(found->second);
    m_pending.erase(found);
    entry.execute(pResource);
}

void ResourceManager::Impl::rememberForReload(const std::shared_ptr<Resource>& pResource)
{
    if (pResource->needReloadWhenGLDeviceLost()) {
        m_reloadList.push_back(pResource);
    }
}

// Answers requests for cached resources until the deadline. The clock is checked between names,
// not between callbacks, so the callbacks of one name can overrun it.
void ResourceManager::Impl::answerDeferred(std::uint64_t deadline)
{
    // Answers requested by these callbacks wait for the next frame.
    std::unordered_map<std::string, LoadingCallback> batch;
    batch.swap(m_deferred);
    auto next = batch.begin();
    // One clock read an answer: it both checks the budget and dates the answered entry.
    for (std::uint64_t time = now(); next != batch.end() && time < deadline; time = now()) {
        const std::string name = next->first;
        LoadingCallback entry = std::move(next->second);
        next = batch.erase(next);
        const auto cached = m_cache.find(name);
        if (cached == m_cache.end()) {
            continue;
        }
        // The pin comes off before the callbacks run: one of them may request the same name again,
        // and clearing it afterwards would undo that new pin.
        cached->second.pinned = false;
        cached->second.expiry = time + kCacheLifetime;
        // A reference of its own, since a callback may unload the entry and leave `cached`
        // dangling.
        const std::shared_ptr<Resource> pResource = cached->second.pResource;
        entry.execute(pResource);
    }
    for (auto& [name, left] : batch) {
        std::vector<Callback>& callbacks = m_deferred[name].callbacks;
        // Names the budget did not reach go back in front of requests made meanwhile: with A and B
        // left over and C new, the order is A, B, C. An entry without callbacks goes back too, as
        // its pin still has to come off.
        callbacks.insert(callbacks.begin(), std::make_move_iterator(left.callbacks.begin()),
                         std::make_move_iterator(left.callbacks.end()));
    }
}

void ResourceManager::Impl::finishCompleted(std::uint64_t deadline)
{
    // The loader's list is fetched once the leftovers of earlier frames are used up, which keeps
    // results in the order they were finished.
    if (m_completedQueue.empty()) {
        m_loader.popLoadedResource(m_completedQueue);
    }
    while (!m_completedQueue.empty() && now() < deadline) {
        std::shared_ptr<Resource> pResource = std::move(m_completedQueue.front());
        m_completedQueue.pop_front();
        const std::string name = pResource->getName();
        // Type 0 is reported to the callbacks as null and is not cached.
        if (pResource->getType() == 0) {
            executeLoadCompreteCallback(name, nullptr);
            continue;
        }
        pResource->loadComplete();
        // Cached before the callbacks, so that one asking for the same name gets a cache hit, not
        // a second load.
        insertCache(pResource);
        executeLoadCompreteCallback(name, pResource);
        rememberForReload(pResource);
    }
}

// Drops unused entries whose time has run out, visiting at most 100 per frame: 250 entries take
// three frames, of 100, 100 and 50. The place is kept as a name because an insertion can rehash
// the table and invalidate iterators. If that name has since been removed, the pass starts again
// from the beginning.
void ResourceManager::Impl::sweep()
{
    if (m_cache.empty()) {
        m_sweepCursor.clear();
        return;
    }
    const std::uint64_t sweepTime = now();
    auto entry = m_cache.find(m_sweepCursor);
    if (entry == m_cache.end()) {
        entry = m_cache.begin();
    }
    for (std::size_t visited = 0; entry != m_cache.end() && visited < kSweepEntriesPerFrame; ++visited) {
        ResourceCache& cache = entry->second;
        if (cache.pinned || cache.pResource.use_count() != 1) {
            // An entry in use gets a full lifetime again, so the time runs from the last visit
            // that found it in use. Seen in use at 50000, it expires at 80000 and goes at the
            // first later visit that finds it unused.
            cache.expiry = sweepTime + kCacheLifetime;
            ++entry;
        } else if (cache.expiry < sweepTime) {
            entry = m_cache.erase(entry);
        } else {
            ++entry;
        }
    }
    m_sweepCursor = entry == m_cache.end() ? std::string() : entry->first;
}

void ResourceManager::Impl::raiseQueueSignal()
{
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        queued = !m_loadingQueue.empty();
        // Woken from here on, before it runs again.
        m_loaderAsleep = m_loaderAsleep && !queued;
    }
    // Signalled after the lock is released, so the woken loader does not at once block on it. A
    // loader busy with a batch misses the signal without harm, since popLoadingQueue() does not
    // wait while the queue has entries.
    if (queued) {
        m_queueSignal.notify_all();
    }
}

// A request made after the frame's update, while the loader sleeps, waits for the next update's
// signal: it is not yet work the loader was given.
bool ResourceManager::Impl::loaderOwesWork()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Stays set from taking a batch until the loader asks for the next one. During that time work
    // is owed unless the loader thread is waiting on something outside.
    if (m_loaderBatchTaken) {
        return !engine::BackgroundWork::waitsOutside(m_loader.threadId());
    }
    return !m_loadingQueue.empty() && !m_loaderAsleep;
}

} // namespace jqv
