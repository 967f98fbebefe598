#pragma once

#include "resource/ResourceCacheType.h"
#include "resource/StorageType.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

// One loaded file of some kind. The manager constructs it, calls `initialize`, hands it the file's
// bytes through `loading` (on the loader thread, or the caller's for a blocking load) and finishes
// it with `loadComplete` on the main thread.
class Resource {
public:
    Resource(StorageType storageType, std::string name, std::string path);
    virtual ~Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    virtual void initialize() = 0;
    // The kind number; 0 means no resource.
    virtual int getType() const = 0;
    virtual void onLoadComplete(std::vector<unsigned char>& data) = 0;
    virtual void onLoadingAsync(std::vector<unsigned char>& data) = 0;
    // A kind that answers true needs no bytes for a blocking load.
    virtual bool isDummy() const { return false; }
    virtual void reloadWhenGLDeviceLost() {}
    virtual bool needReloadWhenGLDeviceLost() const { return false; }

    // Prepares the resource once: takes the bytes (leaving `data` empty) and parses them. True when
    // the kind accepted them, false when it refused them and the load counts as failed.
    bool loading(std::vector<unsigned char>& data);
    void loadComplete();
    void releaseFileCache();
    void setCacheType(std::uint32_t type) { m_cacheType = type; }

    StorageType getStorageType() const { return m_storageType; }
    // The normalised requested path: the cache key.
    const std::string& getName() const { return m_name; }
    // The file read from the storages.
    const std::string& getPath() const { return m_path; }
    std::uint32_t getCacheType() const { return m_cacheType; }

protected:
    // Called from `onLoadingAsync` by a kind that cannot use the bytes: the manager answers null.
    void refuseLoading() { m_refused = true; }
    std::vector<unsigned char>& fileData() { return m_fileData; }
    const std::vector<unsigned char>& fileData() const { return m_fileData; }

private:
    std::vector<unsigned char> m_fileData;
    StorageType m_storageType;
    std::string m_name;
    std::string m_path;
    std::uint32_t m_cacheType = kResourceCacheTypeDefault;
    std::atomic<bool> m_loaded{false};
    std::atomic<bool> m_refused{false};
};

} // namespace jqv
