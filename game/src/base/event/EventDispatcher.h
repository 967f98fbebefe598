#pragma once

#include "base/debug/AssertLog.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <type_traits>
#include <utility>

namespace jqv {

// Listener lists over an event-type enum, one `Event` per type. Listeners run in registration
// order. A listener removed while its event is being dispatched is skipped for the rest of that
// dispatch and erased when the outermost dispatch of the event ends, so a removed owner is never
// called after its removal. A listener added during a dispatch is reached by the same dispatch.
template <class EventType, class Callback> class EventDispatcher {
public:
    // Identifies one registration, for removing exactly that listener.
    struct ListenerHandle {
        std::uint64_t id = 0;
    };

    struct EventListener {
        bool removed;
        EventType type;
        const void* pTarget;
        Callback callback;
        std::uint64_t id;
    };

    class Event {
    public:
        Event() = default;
        explicit Event(EventType type) : m_type(type) {}
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;

        // The same target may be added more than once and is then called once per registration.
        // An empty callback is refused (logged) and gives an empty handle.
        ListenerHandle addEventListener(const void* pTarget, Callback callback)
        {
            if (isEmpty(callback)) {
                debug::logAssertFailure("EventDispatcher: an empty listener is not added.");
                return {};
            }
            const std::uint64_t id = nextListenerId();
            m_listeners.push_back(EventListener{false, m_type, pTarget, std::move(callback), id});
            return ListenerHandle{id};
        }

        // Every listener of the target.
        void removeEventListener(const void* pTarget)
        {
            removeWhere([pTarget](const EventListener& listener) { return listener.pTarget == pTarget; });
        }

        void removeEventListener(ListenerHandle handle)
        {
            removeWhere([handle](const EventListener& listener) { return listener.id == handle.id; });
        }

        template <class... Args> void dispatch(Args&&... args)
        {
            DepthGuard guard(*this);
            for (auto listener = m_listeners.begin(); listener != m_listeners.end(); ++listener) {
                if (!listener->removed) {
                    listener->callback(args...);
                }
            }
        }

        bool isDispatching() const { return m_depth > 0; }
        // Listeners not removed.
        std::size_t getListenerCount() const
        {
            std::size_t count = 0;
            for (const EventListener& listener : m_listeners) {
                count += listener.removed ? 0 : 1;
            }
            return count;
        }
        bool hasListener(const void* pTarget) const
        {
            for (const EventListener& listener : m_listeners) {
                if (!listener.removed && listener.pTarget == pTarget) {
                    return true;
                }
            }
            return false;
        }

    private:
        // Lowers the depth even when a listener throws, and purges at the outermost end.
        class DepthGuard {
        public:
            explicit DepthGuard(Event& event) : m_event(event) { ++m_event.m_depth; }
            ~DepthGuard()
            {
                if (--m_event.m_depth == 0) {
                    m_event.m_listeners.remove_if(
                        [](const EventListener& listener) { return listener.removed; });
                }
            }
            DepthGuard(const DepthGuard&) = delete;
            DepthGuard& operator=(const DepthGuard&) = delete;

        private:
            Event& m_event;
        };

        template <class Predicate> void removeWhere(Predicate matches)
        {
            if (m_depth == 0) {
                m_listeners.remove_if(matches);
                return;
            }
            for (EventListener& listener : m_listeners) {
                if (matches(listener)) {
                    listener.removed = true;
                }
            }
        }

        // Unique across the events of this dispatcher type, so a handle never matches another event's
        // listener.
        static std::uint64_t nextListenerId()
        {
            static std::uint64_t lastId = 0;
            return ++lastId;
        }

        static bool isEmpty(const Callback& callback)
        {
            if constexpr (std::is_constructible_v<bool, const Callback&>) {
                return !static_cast<bool>(callback);
            } else {
                return false;
            }
        }

        EventType m_type{};
        int m_depth = 0;
        // A list, so that listeners added during a dispatch leave the running one in place.
        std::list<EventListener> m_listeners;
    };

    Event& getEvent(EventType type) { return m_events.try_emplace(type, type).first->second; }
    Event& operator[](EventType type) { return getEvent(type); }

    ListenerHandle addEventListener(EventType type, const void* pTarget, Callback callback)
    {
        return getEvent(type).addEventListener(pTarget, std::move(callback));
    }
    void removeEventListener(EventType type, const void* pTarget)
    {
        getEvent(type).removeEventListener(pTarget);
    }
    void removeEventListener(EventType type, ListenerHandle handle)
    {
        getEvent(type).removeEventListener(handle);
    }
    // The target's listeners of every type.
    void removeEventListener(const void* pTarget)
    {
        for (auto& [type, event] : m_events) {
            event.removeEventListener(pTarget);
        }
    }

    template <class... Args> void dispatchEvent(EventType type, Args&&... args)
    {
        getEvent(type).dispatch(std::forward<Args>(args)...);
    }

private:
    std::map<EventType, Event> m_events;
};

} // namespace jqv
