/*
 * Plays the penalty effect on the HUD, if one exists, and hands the new end of the stay to
 * VoyageMgr, finishing in a single call. The character and the penalty time take no part in this.
 */
#include "battle/BoutEventStayTimePenalty.h"

#include "hud/DefaultFrontHUD.h"
#include "hud/VoyageMgr.h"

namespace jqv {

BoutEventStayTimePenalty::BoutEventStayTimePenalty(BoutSystem& bout, std::uint64_t eventUid,
                                                   std::uint64_t parentEventUid, std::uint64_t time,
                                                   std::uint64_t character, int endHigh, int endLow,
                                                   std::uint64_t penaltyTime)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_endHigh(endHigh),
      m_endLow(endLow), m_penaltyTime(penaltyTime)
{
}

bool BoutEventStayTimePenalty::execute(std::uint64_t, float)
{
    // The effect plays on the HUD that is there; a battle without one never builds it.
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance() : nullptr) {
        pHud->playStayTimePenalty();
    }
    // Outside the HUD check, so the stay's end is passed on even when no effect can be shown.
    VoyageMgr::recvVoyageStayTime(m_endHigh, m_endLow, true);
    return true;
}

} // namespace jqv
