/*
 * Keeps a process-wide registry of busy probes and polls it until every source reports idle. A
 * `Source` adds its probe when built and removes it when destroyed. `isBusy` and `busySources` run
 * the probes under the registry's mutex, and `awaitIdle` repeats that between sleeps. Threads
 * waiting for an outside answer are recorded under a second mutex, so a probe can call
 * `waitsOutside` while the first is held.
 */
#include "engine/loop/BackgroundWork.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace engine {

namespace {

struct Registered {
    std::string name;
    BackgroundWork::BusyProbe isBusy;
};

struct Registry {
    // Guards sources and lastId; held while the probes run.
    std::mutex mutex;
    // Ids only rise, so walking the map gives registration order.
    std::map<std::uint64_t, Registered> sources;
    std::uint64_t lastId = 0;
    // Guards outsideWaits, which probes read: not the lock they run under.
    std::mutex outsideMutex;
    // A multiset because waits can nest: two on one thread insert its id twice, and it counts as
    // waiting until both are gone.
    std::multiset<std::thread::id> outsideWaits;
};

// Never destroyed: sources held by other statics deregister during the process's exit.
Registry& registry()
{
    static Registry* s_pRegistry = new Registry();
    return *s_pRegistry;
}

} // namespace

BackgroundWork::Source::Source(std::string name, BusyProbe isBusy)
    : m_id(add(std::move(name), std::move(isBusy)))
{
}

BackgroundWork::Source::~Source()
{
    remove(m_id);
}

BackgroundWork::OutsideWait::OutsideWait()
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.outsideMutex);
    all.outsideWaits.insert(std::this_thread::get_id());
}

BackgroundWork::OutsideWait::~OutsideWait()
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.outsideMutex);
    // Erasing by iterator removes one entry; erasing by value would end an enclosing wait too. The
    // object must be destroyed on the thread that made it, or its id is not found.
    all.outsideWaits.erase(all.outsideWaits.find(std::this_thread::get_id()));
}

bool BackgroundWork::waitsOutside(std::thread::id thread)
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.outsideMutex);
    return all.outsideWaits.count(thread) != 0;
}

std::uint64_t BackgroundWork::add(std::string name, BusyProbe isBusy)
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    const std::uint64_t id = ++all.lastId;
    all.sources.emplace(id, Registered{std::move(name), std::move(isBusy)});
    return id;
}

void BackgroundWork::remove(std::uint64_t id)
{
    Registry& all = registry();
    // Waits for a running pass over the probes, so once this returns the removed probe is not
    // called again.
    std::lock_guard<std::mutex> lock(all.mutex);
    all.sources.erase(id);
}

bool BackgroundWork::isBusy()
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    // Stops at the first busy source, so later probes may not run.
    return std::any_of(all.sources.begin(), all.sources.end(),
                       [](const auto& entry) { return entry.second.isBusy(); });
}

std::vector<std::string> BackgroundWork::busySources()
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    std::vector<std::string> busy;
    for (const auto& [id, source] : all.sources) {
        if (source.isBusy()) {
            busy.push_back(source.name);
        }
    }
    return busy;
}

std::string BackgroundWork::awaitIdle(std::chrono::milliseconds timeout)
{
    // Sleeps double from 20 microseconds up to this cap: 20, 40, 80, 160, 320, 640, then 1000 each
    // time.
    constexpr std::chrono::microseconds kLongestSleep{1000};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::chrono::microseconds sleep{20};
    // Checked before the deadline, so even a zero timeout returns empty when nothing is busy.
    while (isBusy()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            std::string names;
            // Probes afresh: if the last source finished since the check above, the result is
            // empty, as for finishing in time.
            for (const std::string& name : busySources()) {
                names += (names.empty() ? "" : ", ") + name;
            }
            return names;
        }
        std::this_thread::sleep_for(sleep);
        sleep = std::min(sleep * 2, kLongestSleep);
    }
    return {};
}

} // namespace engine
