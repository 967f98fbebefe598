/*
 * Keeps per-frame callbacks and timers in two linked lists, each with a hash index by target
 * beside it, and walks both once per `update`. During a pass nothing is unlinked: a removal only
 * sets `removed`, and an addition carries the pass number so that the walk skips it. When the pass
 * ends, `finishPass` unlinks what was marked. Outside a pass a removal unlinks at once. All this
 * rests on list iterators staying valid while other entries come and go, and on list and index
 * changing together.
 */
#include "engine/scheduling/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace engine {

// Brackets one pass. The clean-up sits in the destructor so that it also happens when a callback's
// exception unwinds through `update`; with `m_inPass` left set, every later `update` would return
// at once.
class Scheduler::PassGuard {
public:
    explicit PassGuard(Scheduler& scheduler) : m_scheduler(scheduler)
    {
        // Raised before any callback can add something, so a running pass has at least number 1
        // and the stamp 0, given outside a pass, does not match it.
        ++m_scheduler.m_passNumber;
        m_scheduler.m_inPass = true;
    }
    ~PassGuard() { m_scheduler.finishPass(); }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

private:
    Scheduler& m_scheduler;
};

void Scheduler::addUpdate(Target target, int priority, bool paused, Callback update)
{
    const auto found = m_updateIndex.find(target);
    if (found == m_updateIndex.end()) {
        insertUpdate(target, priority, paused, std::move(update));
        return;
    }
    UpdateEntry& entry = *found->second;
    if (!entry.removed) {
        return;
    }
    // Removed earlier in this pass and wanted again at the same priority: the entry is revived
    // where it stands, with its old stamp. If the walk has not reached it yet, it still runs in
    // this frame, with the new callback.
    if (entry.priority == priority) {
        entry.removed = false;
        entry.paused = paused;
        entry.callback = std::make_shared<const Callback>(std::move(update));
        return;
    }
    // The old entry is still being walked by the pass; it goes when the pass ends.
    insertUpdate(target, priority, paused, std::move(update));
}

void Scheduler::insertUpdate(Target target, int priority, bool paused, Callback update)
{
    // Searching from the back puts a new entry behind its equals: among priorities 0, 5, 5, 10 a
    // new 5 steps over the 10 only and lands after the second 5.
    auto position = m_updates.end();
    while (position != m_updates.begin() && std::prev(position)->priority > priority) {
        --position;
    }
    const std::uint64_t pass = m_inPass ? m_passNumber : 0;
    const auto inserted = m_updates.insert(
        position, UpdateEntry{target, priority, std::make_shared<const Callback>(std::move(update)), paused,
                              false, pass});
    // Takes the index over from a removed entry of the same target that may still be in the list;
    // `finishPass` allows for that.
    m_updateIndex[target] = inserted;
}

void Scheduler::unscheduleUpdate(Target target)
{
    const auto found = m_updateIndex.find(target);
    if (found != m_updateIndex.end()) {
        removeUpdate(found->second);
    }
}

void Scheduler::removeUpdate(UpdateList::iterator entry)
{
    // The walk may be standing on this very entry, so it is only marked. Its index entry stays
    // too, which lets `addUpdate` find and revive it.
    if (m_inPass) {
        entry->removed = true;
        return;
    }
    m_updateIndex.erase(entry->target);
    m_updates.erase(entry);
}

bool Scheduler::isUpdateScheduled(Target target) const
{
    const auto found = m_updateIndex.find(target);
    return found != m_updateIndex.end() && !found->second->removed;
}

void Scheduler::addTimer(Callback callback, Target target, Ref* pRetained, float interval, unsigned repeat,
                         float delay, bool paused, std::string_view key)
{
    // A timer marked as removed is not found here, so a key removed and added again within a pass
    // gets a new timer.
    const auto existing = findTimer(key, target);
    if (existing != m_timers.end()) {
        existing->interval = interval;
        return;
    }
    const auto timer = takeFreeTimer();
    // A reused node still holds the values of its last timer, so each field is set here; a field
    // added to `Timer` needs its line too.
    timer->target = target;
    timer->pRetained = pRetained;
    timer->key.assign(key.data(), key.size());
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->paused = paused;
    timer->inDelay = delay > 0.0f;
    timer->elapsed = 0.0;
    timer->timesFired = 0;
    timer->removed = false;
    timer->addedInPass = m_inPass ? m_passNumber : 0;
    indexTimer(timer);
}

Scheduler::TimerList::iterator Scheduler::takeFreeTimer()
{
    if (m_freeTimers.empty()) {
        m_timers.emplace_back();
    } else {
        // Splicing moves the node without allocating. It goes to the end because list order is
        // firing order.
        m_timers.splice(m_timers.end(), m_freeTimers, m_freeTimers.begin());
    }
    return std::prev(m_timers.end());
}

void Scheduler::indexTimer(TimerList::iterator timer)
{
    if (m_freeIndexNodes.empty()) {
        m_timerIndex.emplace(timer->target, timer);
        return;
    }
    // A node taken out of the map may have its key rewritten, which an element inside the map may
    // not; it then goes back in without a new node being allocated.
    TimerIndex::node_type node = std::move(m_freeIndexNodes.back());
    m_freeIndexNodes.pop_back();
    node.key() = timer->target;
    node.mapped() = timer;
    m_timerIndex.insert(std::move(node));
}

void Scheduler::unindexTimer(TimerList::iterator timer)
{
    const auto [first, last] = m_timerIndex.equal_range(timer->target);
    for (auto it = first; it != last; ++it) {
        if (it->second == timer) {
            m_freeIndexNodes.push_back(m_timerIndex.extract(it));
            return;
        }
    }
}

void Scheduler::unschedule(std::string_view key, Target target)
{
    const auto found = findTimer(key, target);
    if (found != m_timers.end()) {
        removeTimer(found);
    }
}

void Scheduler::removeTimer(TimerList::iterator timer)
{
    if (m_inPass) {
        timer->removed = true;
        return;
    }
    eraseTimer(timer);
}

void Scheduler::eraseTimer(TimerList::iterator timer)
{
    // The index entry goes first: destroying the callback in `freeTimer` may add a timer that
    // takes this same node and indexes it anew.
    unindexTimer(timer);
    freeTimer(m_timers, timer);
}

void Scheduler::freeTimer(TimerList& list, TimerList::iterator timer)
{
    m_freeTimers.splice(m_freeTimers.begin(), list, timer);
    timer->pRetained = nullptr;
    // The callback goes last, its storage already free: what its captures' destruction removes or
    // adds meets a consistent scheduler.
    const Callback released = std::exchange(timer->callback, nullptr);
}

bool Scheduler::isScheduled(std::string_view key, Target target) const
{
    return findTimer(key, target) != m_timers.end();
}

Scheduler::TimerList::iterator Scheduler::findTimer(std::string_view key, Target target)
{
    const auto [first, last] = m_timerIndex.equal_range(target);
    for (auto it = first; it != last; ++it) {
        if (it->second->key == key && !it->second->removed) {
            return it->second;
        }
    }
    return m_timers.end();
}

Scheduler::TimerList::const_iterator Scheduler::findTimer(std::string_view key, Target target) const
{
    const auto [first, last] = m_timerIndex.equal_range(target);
    for (auto it = first; it != last; ++it) {
        if (it->second->key == key && !it->second->removed) {
            return it->second;
        }
    }
    return m_timers.end();
}

void Scheduler::unscheduleAllForTarget(Target target)
{
    unscheduleUpdate(target);
    // Looked up only after the update is gone, since destroying its callback may change the timer
    // index.
    const auto [first, last] = m_timerIndex.equal_range(target);
    if (m_inPass) {
        for (auto it = first; it != last; ++it) {
            it->second->removed = true;
        }
        return;
    }
    // As at the end of a pass, the timers leave the list before any of their callbacks goes.
    TimerList leaving;
    for (auto it = first; it != last;) {
        // Steps on before the extraction, which invalidates the iterator to the extracted element
        // alone.
        const auto current = it++;
        const auto timer = current->second;
        m_freeIndexNodes.push_back(m_timerIndex.extract(current));
        leaving.splice(leaving.end(), m_timers, timer);
    }
    while (!leaving.empty()) {
        freeTimer(leaving, leaving.begin());
    }
}

void Scheduler::unscheduleAll()
{
    for (auto it = m_updates.begin(); it != m_updates.end();) {
        removeUpdate(it++);
    }
    if (m_inPass) {
        for (Timer& timer : m_timers) {
            timer.removed = true;
        }
        return;
    }
    // Erasing one may erase others (its callback's captures go with it): always take the first left.
    while (!m_timers.empty()) {
        eraseTimer(m_timers.begin());
    }
}

void Scheduler::pauseTarget(Target target)
{
    const auto found = m_updateIndex.find(target);
    if (found != m_updateIndex.end()) {
        found->second->paused = true;
    }
    for (Timer& timer : m_timers) {
        if (timer.target == target) {
            timer.paused = true;
        }
    }
}

void Scheduler::resumeTarget(Target target)
{
    const auto found = m_updateIndex.find(target);
    if (found != m_updateIndex.end()) {
        found->second->paused = false;
    }
    for (Timer& timer : m_timers) {
        if (timer.target == target) {
            timer.paused = false;
        }
    }
}

bool Scheduler::isTargetPaused(Target target) const
{
    // The update's flag decides when there is a live one; otherwise the first live timer in list
    // order does, even if a later one was scheduled with another value.
    const auto found = m_updateIndex.find(target);
    if (found != m_updateIndex.end() && !found->second->removed) {
        return found->second->paused;
    }
    for (const Timer& timer : m_timers) {
        if (timer.target == target && !timer.removed) {
            return timer.paused;
        }
    }
    return false;
}

bool Scheduler::runsInThisPass(std::uint64_t addedInPass) const
{
    // An entry added in pass 7 carries a 7: it is skipped in pass 7 and runs from pass 8 on.
    return addedInPass != m_passNumber;
}

void Scheduler::update(float dt)
{
    // A call from inside a callback is ignored: a nested pass would, on ending, unlink entries the
    // outer walk still stands on.
    if (m_inPass) {
        return;
    }
    // One pass number covers both walks, so a timer added by a per-frame update also waits for the
    // next frame.
    PassGuard guard(*this);
    runUpdates(dt);
    runTimers(dt);
}

void Scheduler::runUpdates(float dt)
{
    for (UpdateEntry& entry : m_updates) {
        if (entry.removed || entry.paused || !runsInThisPass(entry.addedInPass)) {
            continue;
        }
        // A copy keeps the callable alive if the callback replaces its own registration.
        const SharedCallback callback = entry.callback;
        (*callback)(dt);
    }
}

void Scheduler::runTimers(float dt)
{
    for (Timer& timer : m_timers) {
        // Skipped before the time is added, so a paused timer's clock stands still and resuming
        // continues from there.
        if (timer.removed || timer.paused || !runsInThisPass(timer.addedInPass)) {
            continue;
        }
        timer.elapsed += dt;
        const double due = timer.inDelay ? timer.delay : timer.interval;
        if (timer.elapsed < due) {
            continue;
        }
        const double sinceLastFiring = timer.elapsed;
        // Carries the remainder over to keep the rhythm: with an interval of 0.5, 0.4 elapsed and
        // a frame of 1.3, the timer fires once with 1.7 and keeps fmod(1.2, 0.5) = 0.2. A due time
        // of 0 is handled apart because fmod by zero gives NaN.
        timer.elapsed = due > 0.0 ? std::fmod(timer.elapsed - due, due) : 0.0;
        timer.inDelay = false;
        fireTimer(timer, sinceLastFiring);
    }
}

void Scheduler::fireTimer(Timer& timer, double elapsed)
{
    ++timer.timesFired;
    // With `repeat` 2 the third firing makes 3 > 2 and is the last. The mark is set before the
    // call, so a callback that schedules its own key again gets a new timer instead of changing
    // the interval of the ending one.
    if (timer.repeat != kRepeatForever && timer.timesFired > timer.repeat) {
        timer.removed = true;
    }
    const RefPtr<Ref> keep(timer.pRetained);
    timer.callback(static_cast<float>(elapsed));
}

void Scheduler::finishPass()
{
    // Cleared first, so that timers removed by the destruction of timer callbacks below are erased
    // at once instead of staying marked until another pass ends.
    m_inPass = false;
    for (auto it = m_updates.begin(); it != m_updates.end();) {
        auto current = it++;
        if (!current->removed) {
            continue;
        }
        const auto indexed = m_updateIndex.find(current->target);
        // A target added again at another priority during the pass is already indexed under its
        // new entry, which must survive the old one's removal.
        if (indexed != m_updateIndex.end() && indexed->second == current) {
            m_updateIndex.erase(indexed);
        }
        m_updates.erase(current);
    }
    // The removed timers leave the list before any of their callbacks goes, so that what a callback's
    // destruction removes or adds changes only the live list.
    TimerList leaving;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        const auto current = it++;
        if (current->removed) {
            unindexTimer(current);
            leaving.splice(leaving.end(), m_timers, current);
        }
    }
    while (!leaving.empty()) {
        freeTimer(leaving, leaving.begin());
    }
}

} // namespace engine
