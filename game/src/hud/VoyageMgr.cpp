/*
 * Holds the voyage's start and end times as static state and works out how long the stay still
 * lasts. Both recvVoyageStayTime() forms end in the shorter one, which stores first and dispatches
 * last, so listeners read the new values. clear() resets the state without dispatching.
 */
#include "hud/VoyageMgr.h"

#include "base/time/GameTimer.h"

#include <algorithm>

namespace jqv {

bool VoyageMgr::s_isDuringTheStay = false;
std::int64_t VoyageMgr::s_startTime = 0;
std::int64_t VoyageMgr::s_endTime = 0;
VoyageMgr::Dispatcher VoyageMgr::s_eventDispatcher;

std::int64_t VoyageMgr::combine(int high, int low)
{
    // The low half goes through unsigned first, otherwise a negative one would spread its sign
    // over the high half: 1 and -1 give 8589934591.
    const auto bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32U) |
                      static_cast<std::uint32_t>(low);
    return static_cast<std::int64_t>(bits);
}

void VoyageMgr::recvVoyageStayTime(int startHigh, int startLow, int endHigh, int endLow, bool stay)
{
    s_startTime = combine(startHigh, startLow);
    recvVoyageStayTime(endHigh, endLow, stay);
}

void VoyageMgr::recvVoyageStayTime(int endHigh, int endLow, bool stay)
{
    s_isDuringTheStay = stay;
    s_endTime = combine(endHigh, endLow);
    s_eventDispatcher[kEvent_StayTimeReceived].dispatch(nullptr);
}

std::int64_t VoyageMgr::getRestTime()
{
    // The server counts in the low 32 bits; the difference is taken the same way, wrapping.
    const auto now = static_cast<std::uint32_t>(GameTimer::getImmediateTime() / 1000U);
    const auto end = static_cast<std::uint32_t>(s_endTime);
    // An end of 5 and a now of 4294967290 give 11 seconds; an end 30 seconds past gives -30,
    // returned as 0.
    const auto rest = static_cast<std::int32_t>(end - now);
    return std::max<std::int64_t>(rest, 0);
}

void VoyageMgr::clear()
{
    s_isDuringTheStay = false;
    s_startTime = 0;
    s_endTime = 0;
}

} // namespace jqv
