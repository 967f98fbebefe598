/*
 * Hands the stand-by time to the event's own bout, which sets up its PvP lobby with it; the event
 * is done after this single call.
 */
#include "battle/BoutEventPvPStandBy.h"

#include "battle/BoutSystem.h"

namespace jqv {

BoutEventPvPStandBy::BoutEventPvPStandBy(BoutSystem& bout, std::uint64_t eventUid,
                                         std::uint64_t parentEventUid, std::uint64_t time,
                                         std::uint64_t standByTime)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_standByTime(standByTime)
{
}

bool BoutEventPvPStandBy::execute(std::uint64_t, float)
{
    getBout().setupPvPLobby(m_standByTime);
    return true;
}

} // namespace jqv
