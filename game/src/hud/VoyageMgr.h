#pragma once

#include "base/event/EventDispatcher.h"

#include <cstdint>
#include <functional>

namespace engine {
class Ref;
}

namespace jqv {

// The voyage stay times the server sends, in seconds of server time; listeners hear of every change.
class VoyageMgr {
public:
    enum EventType : int {
        // The stay times arrived; dispatched with no object.
        kEvent_StayTimeReceived = 0,
    };
    using EventCallback = std::function<void(engine::Ref*)>;
    using Dispatcher = EventDispatcher<EventType, EventCallback>;

    VoyageMgr() = delete;

    static Dispatcher& getEventDispatcher() { return s_eventDispatcher; }

    // Each time is given as its 32-bit halves, high half first.
    static void recvVoyageStayTime(int startHigh, int startLow, int endHigh, int endLow, bool stay);
    static void recvVoyageStayTime(int endHigh, int endLow, bool stay);

    static bool isDuringTheStay() { return s_isDuringTheStay; }
    static std::int64_t getStartTime() { return s_startTime; }
    static std::int64_t getEndTime() { return s_endTime; }
    static std::int64_t getPlayTime() { return s_endTime - s_startTime; }
    // Seconds left of the stay by the server clock, never below 0.
    static std::int64_t getRestTime();

    // Back to no stay, for a relogin.
    static void clear();

private:
    static std::int64_t combine(int high, int low);

    static bool s_isDuringTheStay;
    static std::int64_t s_startTime;
    static std::int64_t s_endTime;
    static Dispatcher s_eventDispatcher;
};

} // namespace jqv
