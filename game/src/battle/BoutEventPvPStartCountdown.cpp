/*
 * Passes the countdown time on to the event's own bout, which runs the lobby countdown itself. The
 * event doesn't stay queued for the countdown, but is done after one call.
 */
#include "battle/BoutEventPvPStartCountdown.h"

#include "battle/BoutSystem.h"

namespace jqv {

BoutEventPvPStartCountdown::BoutEventPvPStartCountdown(BoutSystem& bout, std::uint64_t eventUid,
                                                       std::uint64_t parentEventUid, std::uint64_t time,
                                                       std::uint64_t countdownTime)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_countdownTime(countdownTime)
{
}

bool BoutEventPvPStartCountdown::execute(std::uint64_t, float)
{
    getBout().countDownPvPLobby(m_countdownTime);
    return true;
}

} // namespace jqv
