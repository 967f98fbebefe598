#include "engine/scheduling/Scheduler.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace engine {

class Scheduler::PassGuard {
public:
    explicit PassGuard(Scheduler& scheduler) : m_scheduler(scheduler)
    {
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
    auto position = m_updates.end();
    while (position != m_updates.begin() && std::prev(position)->priority > priority) {
        --position;
    }
    const std::uint64_t pass = m_inPass ? m_passNumber : 0;
    const auto inserted = m_updates.insert(
        position, UpdateEntry{target, priority, std::make_shared<const Callback>(std::move(update)), paused,
                              false, pass});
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

void Scheduler::addTimer(Callback callback, Target target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    const auto existing = findTimer(key, target);
    if (existing != m_timers.end() && !existing->removed) {
        existing->interval = interval;
        return;
    }
    if (existing != m_timers.end()) {
        removeTimer(existing);
    }
    const std::uint64_t pass = m_inPass ? m_passNumber : 0;
    Timer timer{target,
                key,
                std::make_shared<const Callback>(std::move(callback)),
                std::max(0.0f, interval),
                repeat,
                std::max(0.0f, delay),
                paused,
                delay > 0.0f};
    timer.addedInPass = pass;
    m_timers.push_back(std::move(timer));
    m_timerIndex.emplace(target, std::prev(m_timers.end()));
}

void Scheduler::unschedule(const std::string& key, Target target)
{
    const auto found = findTimer(key, target);
    if (found != m_timers.end()) {
        removeTimer(found);
    }
}

void Scheduler::removeTimer(std::list<Timer>::iterator timer)
{
    if (m_inPass) {
        timer->removed = true;
        return;
    }
    eraseTimer(timer);
}

void Scheduler::eraseTimer(std::list<Timer>::iterator timer)
{
    const auto [first, last] = m_timerIndex.equal_range(timer->target);
    for (auto it = first; it != last; ++it) {
        if (it->second == timer) {
            m_timerIndex.erase(it);
            break;
        }
    }
    m_timers.erase(timer);
}

bool Scheduler::isScheduled(const std::string& key, Target target) const
{
    return findTimer(key, target) != m_timers.end();
}

std::list<Scheduler::Timer>::iterator Scheduler::findTimer(const std::string& key, Target target)
{
    const auto [first, last] = m_timerIndex.equal_range(target);
    for (auto it = first; it != last; ++it) {
        if (it->second->key == key && !it->second->removed) {
            return it->second;
        }
    }
    return m_timers.end();
}

std::list<Scheduler::Timer>::const_iterator Scheduler::findTimer(const std::string& key, Target target) const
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
    const auto [first, last] = m_timerIndex.equal_range(target);
    if (first == last) {
        return;
    }
    // Removing erases index entries: the timers are gathered first.
    std::vector<std::list<Timer>::iterator> timers;
    for (auto it = first; it != last; ++it) {
        timers.push_back(it->second);
    }
    for (const auto timer : timers) {
        if (!timer->removed) {
            removeTimer(timer);
        }
    }
}

void Scheduler::unscheduleAll()
{
    for (auto it = m_updates.begin(); it != m_updates.end();) {
        removeUpdate(it++);
    }
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        removeTimer(it++);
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
    return addedInPass != m_passNumber;
}

void Scheduler::update(float dt)
{
    if (m_inPass) {
        return;
    }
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
        if (timer.removed || timer.paused || !runsInThisPass(timer.addedInPass)) {
            continue;
        }
        timer.elapsed += dt;
        const double due = timer.inDelay ? timer.delay : timer.interval;
        if (timer.elapsed < due) {
            continue;
        }
        const double sinceLastFiring = timer.elapsed;
        timer.elapsed = due > 0.0 ? std::fmod(timer.elapsed - due, due) : 0.0;
        timer.inDelay = false;
        fireTimer(timer, sinceLastFiring);
    }
}

void Scheduler::fireTimer(Timer& timer, double elapsed)
{
    ++timer.timesFired;
    if (timer.repeat != kRepeatForever && timer.timesFired > timer.repeat) {
        timer.removed = true;
    }
    const SharedCallback callback = timer.callback;
    (*callback)(static_cast<float>(elapsed));
}

void Scheduler::finishPass()
{
    m_inPass = false;
    for (auto it = m_updates.begin(); it != m_updates.end();) {
        auto current = it++;
        if (!current->removed) {
            continue;
        }
        const auto indexed = m_updateIndex.find(current->target);
        if (indexed != m_updateIndex.end() && indexed->second == current) {
            m_updateIndex.erase(indexed);
        }
        m_updates.erase(current);
    }
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        auto current = it++;
        if (current->removed) {
            eraseTimer(current);
        }
    }
}

} // namespace engine
