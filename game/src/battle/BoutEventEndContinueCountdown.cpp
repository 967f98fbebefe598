/*
 * Stops the countdown on the continue screen and completes at once; the screen itself stays open,
 * as fading it out is left to BoutEventEndContinue.
 */
#include "battle/BoutEventEndContinueCountdown.h"

#include "battle/ui/ContinueScreen.h"
#include "gui/WindowManager.h"

namespace jqv {

BoutEventEndContinueCountdown::BoutEventEndContinueCountdown(BoutSystem& bout, std::uint64_t eventUid,
                                                             std::uint64_t parentEventUid, std::uint64_t time,
                                                             std::uint64_t character)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character)
{
}

bool BoutEventEndContinueCountdown::execute(std::uint64_t, float)
{
    // With no window manager or no open continue screen there is no countdown to stop, and the
    // event still completes.
    if (gui::WindowManager::isInitialized()) {
        if (const std::shared_ptr<ContinueScreen> pScreen =
                gui::WindowManager::searchWindow<ContinueScreen>()) {
            pScreen->stopCountdown();
        }
    }
    return true;
}

} // namespace jqv
