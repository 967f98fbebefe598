/*
 * Maps each watched object's address to a shared flag, made on request and set false by the
 * object's destructor.
 */
#include "engine/base/WeakRefTable.h"

namespace engine {

WeakRefTable& WeakRefTable::getInstance()
{
    // Never destroyed: objects may still go after the end of main.
    static auto* s_pTable = new WeakRefTable();
    return *s_pTable;
}

WeakRefTable::Presence WeakRefTable::presenceOf(const Ref* pObject)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::shared_ptr<std::atomic<bool>>& pFlag = m_flags[pObject];
    if (!pFlag) {
        pFlag = std::make_shared<std::atomic<bool>>(true);
        m_watched.store(m_flags.size(), std::memory_order_release);
    }
    return pFlag;
}

void WeakRefTable::objectGone(const Ref* pObject)
{
    // Unwatched case: with no flags at all, destruction skips the mutex.
    if (m_watched.load(std::memory_order_acquire) == 0) {
        return;
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_flags.find(pObject);
    if (found == m_flags.end()) {
        return;
    }
    // Handles share this flag, so it outlives the erased entry; a later object at the same address
    // gets a fresh one.
    found->second->store(false, std::memory_order_release);
    m_flags.erase(found);
    m_watched.store(m_flags.size(), std::memory_order_release);
}

} // namespace engine
