#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Per-frame updates and timers, run by the director once a frame with the frame's seconds.
//
// Order within one `update`: first every per-frame update in ascending priority, equal priorities
// in registration order; then the timers, in registration order. That timers come after all
// priority updates of the same frame is this layer's rule.
//
// Changes during a pass: an update or timer removed is not called again; one added first runs in
// the next frame; removing and adding the same target again inside the pass leaves it registered
// (at its old place when the priority is unchanged). Adding a target that is already registered
// does nothing; removing one that is not does nothing.
//
// Timers fire at most once a frame and receive the seconds since they last fired (or since they
// were added); a long frame does not make up missed firings.
class Scheduler {
public:
    using Target = const void*;
    using Callback = std::function<void(float)>;

    static constexpr unsigned kRepeatForever = UINT_MAX;
    // The action manager's priority: before every other update.
    static constexpr int kSystemPriority = INT_MIN;
    // The lowest priority left to the program.
    static constexpr int kLowestNonSystemPriority = INT_MIN + 1;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Target target, int priority, bool paused, Callback update);
    // Calls `target->update(dt)`.
    template <class T> void scheduleUpdate(T* target, int priority, bool paused)
    {
        scheduleUpdate(static_cast<Target>(target), priority, paused,
                       [target](float dt) { target->update(dt); });
    }
    void unscheduleUpdate(Target target);
    bool isUpdateScheduled(Target target) const;

    // Fires after `delay` (when positive) and then every `interval` seconds (0: every frame),
    // `repeat` more times after the first (kRepeatForever: until removed). A key already scheduled
    // for the target only takes the new interval.
    void schedule(Callback callback, Target target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, Target target, float interval, bool paused, const std::string& key);
    void scheduleOnce(Callback callback, Target target, float delay, const std::string& key);
    void unschedule(const std::string& key, Target target);
    bool isScheduled(const std::string& key, Target target) const;

    // Removes the update and every timer of the target.
    void unscheduleAllForTarget(Target target);
    void unscheduleAll();

    void pauseTarget(Target target);
    void resumeTarget(Target target);
    bool isTargetPaused(Target target) const;

    void update(float dt);

private:
    using SharedCallback = std::shared_ptr<const Callback>;

    struct UpdateEntry {
        Target target;
        int priority;
        SharedCallback callback;
        bool paused;
        bool removed = false;
        std::uint64_t addedInPass;
    };

    struct Timer {
        Target target = nullptr;
        std::string key;
        SharedCallback callback;
        double interval = 0.0;
        unsigned repeat = 0;
        double delay = 0.0;
        bool paused = false;
        bool inDelay = false;
        double elapsed = 0.0;
        unsigned timesFired = 0;
        bool removed = false;
        std::uint64_t addedInPass = 0;
    };

    using UpdateList = std::list<UpdateEntry>;

    class PassGuard;

    void insertUpdate(Target target, int priority, bool paused, Callback update);
    void removeUpdate(UpdateList::iterator entry);
    void removeTimer(std::list<Timer>::iterator timer);
    std::list<Timer>::iterator findTimer(const std::string& key, Target target);
    std::list<Timer>::const_iterator findTimer(const std::string& key, Target target) const;
    bool runsInThisPass(std::uint64_t addedInPass) const;
    void runUpdates(float dt);
    void runTimers(float dt);
    void fireTimer(Timer& timer, double elapsed);
    void finishPass();

    UpdateList m_updates;
    std::unordered_map<Target, UpdateList::iterator> m_updateIndex;
    std::list<Timer> m_timers;
    std::uint64_t m_passNumber = 0;
    bool m_inPass = false;
};

} // namespace engine
