#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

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
//
// A removed timer keeps its storage (list and index nodes, key) for the next timer added, so that
// timers coming and going allocate nothing once as many have been there before and their callbacks
// fit the function's own buffer.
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
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the callback is moved into the timer.
    void schedule(Callback callback, T* target, float interval, unsigned repeat, float delay, bool paused,
                  std::string_view key)
    {
        addTimer(std::move(callback), target, retainable(target), interval, repeat, delay, paused, key);
    }
    template <class T>
    void schedule(Callback callback, T* target, float interval, bool paused, std::string_view key)
    {
        schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
    }
    template <class T> void scheduleOnce(Callback callback, T* target, float delay, std::string_view key)
    {
        schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
    }
    void unschedule(std::string_view key, Target target);
    bool isScheduled(std::string_view key, Target target) const;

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
        // The target when it is a reference-counted engine object, retained while the callback runs.
        Ref* pRetained = nullptr;
        std::string key;
        // Called in place: a timer leaves the list only outside a pass, never while it runs.
        Callback callback;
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
    using TimerList = std::list<Timer>;
    using TimerIndex = std::unordered_multimap<Target, TimerList::iterator>;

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
    template <class T> static Ref* retainable(T* target)
    {
        using Object = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Ref, Object>) {
            return const_cast<Object*>(target);
        } else {
            return nullptr;
        }
    }

    void addUpdate(Target target, int priority, bool paused, Callback update);
    void addTimer(Callback callback, Target target, Ref* pRetained, float interval, unsigned repeat,
                  float delay, bool paused, std::string_view key);
    TimerList::iterator takeFreeTimer();
    void indexTimer(TimerList::iterator timer);
    void unindexTimer(TimerList::iterator timer);
    void insertUpdate(Target target, int priority, bool paused, Callback update);
    void removeUpdate(UpdateList::iterator entry);
    void removeTimer(TimerList::iterator timer);
    void eraseTimer(TimerList::iterator timer);
    void freeTimer(TimerList& list, TimerList::iterator timer);
    TimerList::iterator findTimer(std::string_view key, Target target);
    TimerList::const_iterator findTimer(std::string_view key, Target target) const;
    bool runsInThisPass(std::uint64_t addedInPass) const;
    void runUpdates(float dt);
    void runTimers(float dt);
    void fireTimer(Timer& timer, double elapsed);
    void finishPass();

    UpdateList m_updates;
    std::unordered_map<Target, UpdateList::iterator> m_updateIndex;
    TimerList m_timers;
    // The timers by target: finding one must not walk every timer of the scene.
    TimerIndex m_timerIndex;
    // The storage of erased timers (no callback, no retained target) and of their index entries.
    TimerList m_freeTimers;
    std::vector<TimerIndex::node_type> m_freeIndexNodes;
    std::uint64_t m_passNumber = 0;
    bool m_inPass = false;
};

} // namespace engine
