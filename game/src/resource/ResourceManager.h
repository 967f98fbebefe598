#pragma once

#include "resource/Resource.h"
#include "resource/ResourceCacheType.h"
#include "resource/ResourceCast.h"
#include "resource/StorageType.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace jqv {

// The one way to obtain resources: asynchronous requests answered on the main thread in a later
// frame, preloads, blocking loads, existence tests and unloads, over a cache keyed by the
// normalised path whose unused entries expire 30 seconds after they were last seen in use.
// Every operation but `updatePatchFileList` belongs to the main thread, after `initialize`.
class ResourceManager {
public:
    class Impl;
    class Chain;

    using Callback = std::function<void(std::shared_ptr<Resource>)>;
    using ResourceFactory = std::function<std::shared_ptr<Resource>(StorageType, const std::string& name,
                                                                    const std::string& path)>;
    // The file a kind reads for a normalised path; null for the path itself.
    using FilePathRule = std::string (*)(const std::string&);

    ResourceManager() = delete;

    static void initialize();
    static void terminate();
    static bool isInitialized();

    // True when answered from the cache, joined to a pending request or queued; false, after a log
    // line and without ever calling back, when no storage holds the file.
    template <class T> static bool load(const std::string& path, Callback callback);
    template <class T, class Arg> static bool load(const std::string& path, Arg arg, Callback callback);
    template <class T> static bool preload(const std::string& path);
    // Queues a micro-bin pack named by a directory, pack or member path.
    static bool preload(const std::string& path);

    template <class T> static std::shared_ptr<T> loadBlockWait(const std::string& path);
    template <class T, class Arg> static std::shared_ptr<T> loadBlockWait(const std::string& path, Arg arg);

    template <class T> static std::shared_ptr<Chain> loadChain(const std::string& path);
    template <class T, class Arg> static std::shared_ptr<Chain> loadChain(const std::string& path, Arg arg);

    template <class T> static bool isExist(const std::string& path);
    static bool isCached(const std::string& path);
    // The raw bytes of a file, neither normalised nor cached.
    static bool loadDataDirect(std::vector<unsigned char>& bytes, const std::string& path);

    static bool loadBlockWaitMicroBin(const std::string& path);
    static bool loadBlockWaitMicroBin(StorageType type, const std::string& path);

    static void unload(const std::string& path);
    static void unload(ResourceCacheType type);
    static void unloadMicroBin(const std::string& path);
    static void unloadUnusedResources();
    static void unloadAllResources();
    static void reloadResourcesWhenGLDeviceLost();
    // Any thread. Posts to the main thread the emptying of the cache and the re-reading of the
    // patch storage's lists, which take effect in the next frame.
    static void updatePatchFileList();
    // Changes whenever the files the storages hold may have changed (initialisation, a patch list
    // update taking effect), so that a result kept outside the manager knows when to look again.
    static unsigned getFileListVersion() { return s_fileListVersion; }
    static const std::string& getPatchRootPath();
    static std::vector<std::string> findFiles(const std::string& dir, bool recursive,
                                              const std::vector<StorageType>& types);

private:
    template <class T, class = void> struct FilePathRuleOf {
        static constexpr FilePathRule value = nullptr;
    };
    template <class T> struct FilePathRuleOf<T, std::void_t<decltype(T::createFilePath(std::string()))>> {
        static std::string apply(const std::string& path) { return T::createFilePath(path); }
        static constexpr FilePathRule value = &apply;
    };

    template <class T, class... Args> static ResourceFactory factoryOf(Args... args)
    {
        return [args...](StorageType storage, const std::string& name, const std::string& file) {
            return std::static_pointer_cast<Resource>(std::make_shared<T>(storage, name, file, args...));
        };
    }

    // An empty callback requests without one.
    static bool request(const std::string& path, FilePathRule rule, const ResourceFactory& factory,
                        Callback callback);
    static std::shared_ptr<Resource> loadBlocking(const std::string& path, FilePathRule rule,
                                                  const ResourceFactory& factory);
    static bool exists(const std::string& path, FilePathRule rule);

    // Shared: a posted patch-list update keeps the state it belongs to alive.
    static engine::RefPtr<Impl> s_pImpl;
    static unsigned s_fileListVersion;
};

// The callback is moved on; the check does not see a move in a template's dependent call.
template <class T>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool ResourceManager::load(const std::string& path, Callback callback)
{
    return request(path, FilePathRuleOf<T>::value, factoryOf<T>(), std::move(callback));
}

template <class T, class Arg>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool ResourceManager::load(const std::string& path, Arg arg, Callback callback)
{
    return request(path, FilePathRuleOf<T>::value, factoryOf<T, std::decay_t<Arg>>(arg), std::move(callback));
}

template <class T> bool ResourceManager::preload(const std::string& path)
{
    return request(path, FilePathRuleOf<T>::value, factoryOf<T>(), Callback());
}

template <class T> std::shared_ptr<T> ResourceManager::loadBlockWait(const std::string& path)
{
    return resourceCast<T>(loadBlocking(path, FilePathRuleOf<T>::value, factoryOf<T>()));
}

template <class T, class Arg>
std::shared_ptr<T> ResourceManager::loadBlockWait(const std::string& path, Arg arg)
{
    return resourceCast<T>(
        loadBlocking(path, FilePathRuleOf<T>::value, factoryOf<T, std::decay_t<Arg>>(arg)));
}

template <class T> bool ResourceManager::isExist(const std::string& path)
{
    return exists(path, FilePathRuleOf<T>::value);
}

} // namespace jqv

#include "resource/ResourceManagerChain.h"
