/*
 * Starts the countdown on the continue screen, over as many steps as the screen needs to appear.
 * execute looks for the window first and requests it only if none is found, so the countdown
 * begins on a later call than the request, once the search succeeds.
 */
#include "battle/BoutEventStartContinueCountdown.h"

#include "battle/ui/ContinueScreen.h"
#include "gui/WindowManager.h"

namespace jqv {

BoutEventStartContinueCountdown::BoutEventStartContinueCountdown(BoutSystem& bout, std::uint64_t eventUid,
                                                                 std::uint64_t parentEventUid,
                                                                 std::uint64_t time, std::uint64_t character,
                                                                 std::uint64_t finishTime)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_finishTime(finishTime)
{
}

// Whatever the character: the screen counts for the player only, and only the player has one.
bool BoutEventStartContinueCountdown::execute(std::uint64_t, float)
{
    if (!gui::WindowManager::isInitialized()) {
        return false;
    }
    if (const std::shared_ptr<ContinueScreen> pScreen = gui::WindowManager::searchWindow<ContinueScreen>()) {
        pScreen->startCountdown(m_finishTime);
        return true;
    }
    // A request that yields nothing leaves the flag false, so the next call asks again; a
    // successful one is not repeated.
    if (!m_screenRequested) {
        m_screenRequested = gui::WindowManager::createWindow<ContinueScreen>({});
    }
    return false;
}

} // namespace jqv
