#pragma once

#include "resource/FileInfo.h"
#include "resource/patch/Parameters.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

namespace jqv::patcher {

// Knows which files of the server's list are present and current in the patch directory, and
// fetches a missing or outdated one on first use, one download at a time.
class PatchCache {
public:
    // Each is called on the main thread with a relative path.
    struct Behaviors {
        std::function<void(const std::string&)> onStart;
        std::function<void(const std::string&)> onEnd;
        std::function<void(const std::string&)> onFailed;
        Parameters parameters;
    };

    static constexpr int kNotListed = 0;
    static constexpr int kDownloaded = 1;
    static constexpr int kFailed = 2;

    PatchCache(const std::string& root, const std::string& url, const Behaviors& behaviors);

    bool hasFile(const std::string& path);
    void add(const resource::internal::FileInfo& entry);
    void purge(const std::string& path);
    int download(const std::string& path);
    // Any thread but the main one; true when the file is present and current on return.
    bool downloadWhenIsNotCached(const std::string& path);
    // The transfer settings of its downloads; read once at construction and never changed.
    const Parameters& parameters() const { return m_behaviors.parameters; }

private:
    void post(const std::function<void(const std::string&)>& behavior, const std::string& path) const;

    // Read once at construction and never changed, so it is read without a lock.
    std::unordered_map<std::string, resource::internal::FileInfo> m_remoteEntries;
    std::map<std::string, resource::internal::FileInfo> m_cachedEntries;
    // Guards m_cachedEntries.
    std::mutex m_mapMutex;
    // Held for the whole of one on-demand download, so such downloads run one at a time.
    std::mutex m_downloadMutex;
    std::string m_patchDirectory;
    std::string m_root;
    std::string m_url;
    Behaviors m_behaviors;
};

} // namespace jqv::patcher
