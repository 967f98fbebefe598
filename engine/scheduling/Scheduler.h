#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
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
//
// A target that is a reference-counted engine object is retained while its own update or timer
// runs, so a node may take itself out of the tree (and lose its last owner) inside its update.
// Other targets are only keys.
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

    template <class T> void scheduleUpdate(T* target, int priority, bool paused, Callback update)
    {
        addUpdate(target, priority, paused, keepingAlive(target, std::move(update)));
    }
    // Calls `target->update(dt)`.
    template <class T> void scheduleUpdate(T* target, int priority, bool paused)
    {
        scheduleUpdate(target, priority, paused, [target](float dt) { target->update(dt); });
    }
    void unscheduleUpdate(Target target);
    bool isUpdateScheduled(Target target) const;

    // Fires after `delay` (when positive) and then every `interval` seconds (0: every frame),
    // `repeat` more times after the first (kRepeatForever: until removed). A key already scheduled
    // for the target only takes the new interval.
    template <class T>
    void schedule(Callback callback, T* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key)
    {
        addTimer(keepingAlive(target, std::move(callback)), target, interval, repeat, delay, paused, key);
    }
    template <class T>
    void schedule(Callback callback, T* target, float interval, bool paused, const std::string& key)
    {
        schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
    }
    template <class T> void scheduleOnce(Callback callback, T* target, float delay, const std::string& key)
    {
        schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
    }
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

    template <class T> static Callback keepingAlive(T* target, Callback callback)
    {
        using Object = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Ref, Object>) {
            Ref* pObject = const_cast<Object*>(target);
            return [pObject, callback = std::move(callback)](float dt) {
                const RefPtr<Ref> keep(pObject);
                callback(dt);
            };
        } else {
            return callback;
        }
    }

    void addUpdate(Target target, int priority, bool paused, Callback update);
    void addTimer(Callback callback, Target target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void insertUpdate(Target target, int priority, bool paused, Callback update);
    void removeUpdate(UpdateList::iterator entry);
    void removeTimer(std::list<Timer>::iterator timer);
    void eraseTimer(std::list<Timer>::iterator timer);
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
    // The timers by target: finding one must not walk every timer of the scene.
    std::unordered_multimap<Target, std::list<Timer>::iterator> m_timerIndex;
    std::uint64_t m_passNumber = 0;
    bool m_inPass = false;
};

} // namespace engine
