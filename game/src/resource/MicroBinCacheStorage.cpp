/*
 * Maps a pack key to an open pack and the time it expires. A pack path without its extension and
 * the directory of a member path must give the same key, since both kinds of lookup meet in touch,
 * which also extends the expiry. The clock is the value stored by initialize and then by each
 * update, and update is where expired and queued packs leave the map.
 */
#include "resource/MicroBinCacheStorage.h"

#include "base/time/GameTimer.h"
#include "resource/FileSystem.h"

namespace jqv {

void MicroBinCacheStorage::initialize()
{
    // Without this, packs cached before the first update would get expiries counted from zero and
    // could be dropped at once.
    m_currentTime.store(GameTimer::getImmediateTime());
}

std::shared_ptr<MicroBinCacheStorage::Cache> MicroBinCacheStorage::touch(const std::string& key,
                                                                         unsigned long long time) const
{
    // The mutex is not recursive, so a caller must not hold it here. It guards the expiry inside
    // each entry as well as the map.
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_cache.find(key);
    if (found == m_cache.end()) {
        return nullptr;
    }
    Cache& entry = *found->second;
    if (time == kNever) {
        entry.expiry = kNever;
    } else if (entry.expiry != kNever) {
        const unsigned long long extended = m_currentTime.load() + time;
        // At time 50000, an expiry of 100000 becomes 110000 for a keep time of 60000, but stays
        // 100000 for one of 20000.
        entry.expiry = std::max(entry.expiry, extended);
    }
    return found->second;
}

void MicroBinCacheStorage::cache(const std::string& packPath, const std::shared_ptr<MicroBin>& pMicroBin,
                                 unsigned long long time)
{
    const std::string key = FileSystem::RemoveFileExtention(packPath);
    if (touch(key, time)) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // kNever is the largest value, so adding it to the clock would wrap to just before now. If
    // another thread has added the key since touch, emplace leaves that entry in place.
    const unsigned long long expiry = time == kNever ? kNever : m_currentTime.load() + time;
    m_cache.emplace(key, std::make_shared<Cache>(Cache{expiry, pMicroBin}));
}

bool MicroBinCacheStorage::isExist(const std::string& path) const
{
    if (path.empty()) {
        return false;
    }
    const std::shared_ptr<Cache> pEntry = touch(FileSystem::FileDir(path), kKeepTime);
    return pEntry && pEntry->pMicroBin->isExist(FileSystem::FileName(path));
}

bool MicroBinCacheStorage::loadData(std::vector<unsigned char>& out, const std::string& path)
{
    // The shared pointer keeps the pack alive while it is read outside the lock, even if it is
    // removed meanwhile.
    const std::shared_ptr<Cache> pEntry = touch(FileSystem::FileDir(path), kKeepTime);
    return pEntry && pEntry->pMicroBin->getData(out, FileSystem::FileName(path));
}

bool MicroBinCacheStorage::isCachedMicroBin(const std::string& packPath) const
{
    const std::shared_ptr<Cache> pEntry = touch(FileSystem::RemoveFileExtention(packPath), kKeepTime);
    // A pack left on disk answers false here though it is cached.
    return pEntry && pEntry->pMicroBin->holdsBytes();
}

std::shared_ptr<MicroBin> MicroBinCacheStorage::getMicroBin(const std::string& packPath) const
{
    const std::shared_ptr<Cache> pEntry = touch(FileSystem::RemoveFileExtention(packPath), kKeepTime);
    return pEntry ? pEntry->pMicroBin : nullptr;
}

void MicroBinCacheStorage::uncache(const std::string& packPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The pack is still served until an update gets the lock and drains the queue.
    m_removalQueue.push_back(FileSystem::RemoveFileExtention(packPath));
}

void MicroBinCacheStorage::uncacheImmediately(const std::string& packPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cache.erase(FileSystem::RemoveFileExtention(packPath));
}

void MicroBinCacheStorage::uncacheAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cache.clear();
}

void MicroBinCacheStorage::update()
{
    const unsigned long long time = GameTimer::getImmediateTime();
    m_currentTime.store(time);
    std::unique_lock<std::mutex> lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock()) {
        return;
    }
    for (auto entry = m_cache.begin(); entry != m_cache.end();) {
        const unsigned long long expiry = entry->second->expiry;
        // A pack cached at 1000 for 60000 survives an update at 60999 and goes at 61000.
        entry = expiry != kNever && expiry <= time ? m_cache.erase(entry) : std::next(entry);
    }
    while (!m_removalQueue.empty()) {
        m_cache.erase(m_removalQueue.front());
        m_removalQueue.pop_front();
    }
}

std::vector<std::string> MicroBinCacheStorage::findFiles(const std::string&, bool)
{
    return {};
}

} // namespace jqv
