/*
 * Starts a count-down on the first execute and returns false until it is up; reset arms the action
 * for another run.
 */
#include "skit/action/SkitAct_WaitTime.h"

#include "skit/SkitEventPlayer.h"

namespace jqv {

bool SkitAct_WaitTime::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    return isPlayerReady(pPlayer) && readInt(arguments, position, m_duration);
}

bool SkitAct_WaitTime::execute(SkitEventPlayer* pPlayer)
{
    static_cast<void>(pPlayer);
    if (m_duration <= 0) {
        return true;
    }
    if (m_firstRun) {
        m_firstRun = false;
        // The argument is divided by 1000, so 1500 sets the timer to 1.5.
        m_timer.vReset(static_cast<double>(m_duration) / 1000.0);
    }
    return m_timer.vIsTimeUp();
}

void SkitAct_WaitTime::reset()
{
    m_firstRun = true;
}

} // namespace jqv
