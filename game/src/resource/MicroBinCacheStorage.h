#pragma once

#include "resource/IStorage.h"
#include "resource/MicroBin.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace jqv {

// Packs opened recently, kept with an expiry on the game clock so that their other members are
// served without opening the pack again. Pack operations take the pack path (gui/common.mbn),
// member operations the member path (gui/common/a.png).
class MicroBinCacheStorage final : public IStorage {
public:
    static constexpr unsigned long long kKeepTime = 60000;
    static constexpr unsigned long long kNever = ~0ull;

    struct Cache {
        unsigned long long expiry;
        std::shared_ptr<MicroBin> pMicroBin;
    };

    MicroBinCacheStorage() = default;

    void initialize();
    StorageType getType() const override { return StorageType::MicroBinCache; }
    bool loadData(std::vector<unsigned char>& out, const std::string& path) override;
    bool isExist(const std::string& path) const override;
    // Drops expired packs and carries out the queued removals; skips a frame when the loader
    // thread holds the lock.
    void update() override;
    std::vector<std::string> findFiles(const std::string& dir, bool recursive) override;

    // Extends the expiry of a pack key (never shortens it) and returns its entry.
    std::shared_ptr<Cache> touch(const std::string& key, unsigned long long time) const;
    // Keeps an already cached pack and only extends it.
    void cache(const std::string& packPath, const std::shared_ptr<MicroBin>& pMicroBin,
               unsigned long long time);
    bool isCachedMicroBin(const std::string& packPath) const;
    std::shared_ptr<MicroBin> getMicroBin(const std::string& packPath) const;
    void uncache(const std::string& packPath);
    void uncacheImmediately(const std::string& packPath);
    void uncacheAll();

private:
    std::unordered_map<std::string, std::shared_ptr<Cache>> m_cache;
    std::deque<std::string> m_removalQueue;
    std::atomic<unsigned long long> m_currentTime{0};
    // Guards m_cache and m_removalQueue.
    mutable std::mutex m_mutex;
};

} // namespace jqv
