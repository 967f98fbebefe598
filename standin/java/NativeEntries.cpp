/*
 * Publishes the table of native entries through an atomic pointer, so current() needs no lock.
 * install() runs under a mutex, which keeps the list of owned tables consistent when several
 * threads install. Tables are added to that list and not removed, which keeps pointers handed out
 * earlier valid.
 */
#include "standin/java/NativeEntries.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace standin {

namespace {

std::atomic<const NativeEntries*> s_pCurrent{nullptr};

std::mutex& tablesMutex()
{
    // Guards installedTables().
    static std::mutex mutex;
    return mutex;
}

std::vector<std::unique_ptr<const NativeEntries>>& installedTables()
{
    static std::vector<std::unique_ptr<const NativeEntries>> s_tables;
    return s_tables;
}

} // namespace

void NativeEntries::install(std::unique_ptr<const NativeEntries> pEntries)
{
    std::lock_guard<std::mutex> lock(tablesMutex());
    // Release pairs with the acquire in current(): a thread that sees the pointer also sees the
    // filled table.
    s_pCurrent.store(pEntries.get(), std::memory_order_release);
    // Installing null only hides the current table; earlier ones stay owned by the list.
    if (pEntries) {
        installedTables().push_back(std::move(pEntries));
    }
}

const NativeEntries* NativeEntries::current()
{
    return s_pCurrent.load(std::memory_order_acquire);
}

} // namespace standin
