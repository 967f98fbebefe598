#pragma once

#include "resource/IStorage.h"
#include "resource/MicroBinCacheStorage.h"
#include "resource/MicroBinLoadableStorage.h"
#include "resource/ResourceManager.h"

#include "engine/base/Ref.h"
#include "engine/loop/BackgroundWork.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace jqv {

class PatchStorage;

// The process-wide state behind `ResourceManager`: the tables of pending and cached resources, the
// storages, and the loader thread that reads and parses files while the main thread finishes them
// inside a per-frame budget.
class ResourceManager::Impl : public engine::Ref {
public:
    static constexpr std::uint64_t kCacheLifetime = 30000;
    static constexpr std::size_t kSweepEntriesPerFrame = 100;
    static constexpr std::uint64_t kMinimumBudget = 10;
    static constexpr std::uint64_t kMaximumBudget = 125;

    struct ResourceCache {
        std::uint64_t expiry;
        bool pinned;
        std::shared_ptr<Resource> pResource;
    };

    struct LoadingCallback {
        std::vector<Callback> callbacks;

        void execute(const std::shared_ptr<Resource>& pResource);
    };

    class AsyncLoader {
    public:
        void operator()(Impl& impl);
        void start(Impl& impl);
        // Waits for the thread, once the running flag is cleared and the thread woken.
        void join();
        // Moves what the thread finished loading onto the end of `into`; nothing is allocated when
        // nothing finished, as in most frames.
        void popLoadedResource(std::deque<std::shared_ptr<Resource>>& into);
        void pushLoaded(std::shared_ptr<Resource> pResource);
        bool isRunning() const { return m_running.load(); }
        std::thread::id threadId() const { return m_thread.get_id(); }
        void clearRunning() { m_running.store(false); }

    private:
        std::thread m_thread;
        // Guards m_completed.
        std::mutex m_mutex;
        std::vector<std::shared_ptr<Resource>> m_completed;
        std::atomic<bool> m_running{false};
    };

    // Half the frame's milliseconds, kept between 10 and 125.
    static std::uint64_t frameBudget(float dt);

    Impl() = default;
    ~Impl() override;

    void initialize();
    void terminate();
    void update(float dt);

    bool request(const std::string& path, FilePathRule rule, const ResourceFactory& factory,
                 Callback callback);
    std::shared_ptr<Resource> loadBlocking(const std::string& path, FilePathRule rule,
                                           const ResourceFactory& factory);
    bool exists(const std::string& path, FilePathRule rule) const;
    bool isCached(const std::string& name) const;
    bool loadData(std::vector<unsigned char>& bytes, const std::string& path) const;

    bool preloadMicroBin(const std::string& path);
    bool loadBlockWaitMicroBin(const std::string& path);
    bool loadBlockWaitMicroBin(StorageType type, const std::string& path);
    void unload(const std::string& path);
    void unload(ResourceCacheType type);
    void unloadMicroBin(const std::string& path);
    void unloadUnusedResources();
    void unloadAllResources();
    void reloadResourcesWhenGLDeviceLost();
    void updatePatchFileList();
    const std::string& getPatchRootPath() const { return m_patchRoot; }
    std::vector<std::string> findFiles(const std::string& dir, bool recursive,
                                       const std::vector<StorageType>& types);

    static std::string normalizeMicroBinPath(const std::string& path);

private:
    using ResourceTable = std::unordered_map<std::string, ResourceCache>;

    std::shared_ptr<Resource> createResource(const ResourceFactory& factory, StorageType storage,
                                             const std::string& name, const std::string& path) const;
    std::string filePathOf(const std::string& name, FilePathRule rule) const;
    IStorage* findStorage(const std::string& path) const;
    MicroBinLoadableStorage* findStorageContainsMicroBin(const std::string& path) const;
    PatchStorage* findPatchStorage() const;
    void pushLoadingQueue(std::shared_ptr<Resource> pResource);
    std::deque<std::shared_ptr<Resource>> popLoadingQueue();
    void startLoader();
    void loadOnLoaderThread(const std::shared_ptr<Resource>& pResource);
    void insertCache(const std::shared_ptr<Resource>& pResource);
    void executeLoadCompreteCallback(const std::string& name, const std::shared_ptr<Resource>& pResource);
    void rememberForReload(const std::shared_ptr<Resource>& pResource);
    void answerDeferred(std::uint64_t deadline);
    void finishCompleted(std::uint64_t deadline);
    void sweep();
    void raiseQueueSignal();
    bool loaderOwesWork();
    void replaceCacheAfterPatch();

    std::unordered_map<std::string, LoadingCallback> m_pending;
    std::unordered_map<std::string, LoadingCallback> m_deferred;
    // Guards m_loadingQueue, m_loaderAsleep and m_loaderBatchTaken; m_queueSignal waits on it.
    std::mutex m_queueMutex;
    std::deque<std::shared_ptr<Resource>> m_loadingQueue;
    std::condition_variable m_queueSignal;
    // The loader waits for the signal, which no frame has raised since; the loader works on a batch
    // it took, whose results are not all handed back yet (a download on its way aside).
    bool m_loaderAsleep = false;
    bool m_loaderBatchTaken = false;
    std::unique_ptr<engine::BackgroundWork::Source> m_pLoaderWork;
    std::deque<std::shared_ptr<Resource>> m_completedQueue;
    std::vector<std::shared_ptr<IStorage>> m_storages;
    std::shared_ptr<MicroBinCacheStorage> m_pMicroBinCache;
    ResourceTable m_cache{10};
    std::string m_sweepCursor;
    // Guards m_cache: held by each update and by the swap after a patch.
    std::mutex m_updateMutex;
    std::list<std::weak_ptr<Resource>> m_reloadList;
    AsyncLoader m_loader;
    std::string m_patchRoot;
};

} // namespace jqv
