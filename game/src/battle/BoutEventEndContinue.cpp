/*
 * Closes the continue offer for the player's own character: the screen starts fading and commands
 * are enabled again, all in one call.
 */
#include "battle/BoutEventEndContinue.h"

#include "battle/BoutSystem.h"
#include "battle/ui/ContinueScreen.h"
#include "gui/WindowManager.h"

namespace jqv {

BoutEventEndContinue::BoutEventEndContinue(BoutSystem& bout, std::uint64_t eventUid,
                                           std::uint64_t parentEventUid, std::uint64_t time,
                                           std::uint64_t character)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character)
{
}

bool BoutEventEndContinue::execute(std::uint64_t, float)
{
    // Another character's offer leaves the screen and the player's commands untouched.
    if (!isPlayersCharacter(m_character)) {
        return true;
    }
    if (gui::WindowManager::isInitialized()) {
        if (const std::shared_ptr<ContinueScreen> pScreen =
                gui::WindowManager::searchWindow<ContinueScreen>()) {
            pScreen->startFadeOut();
        }
    }
    // Done even when no screen was found, so the player does not stay locked out.
    getBout().setOperative(true);
    return true;
}

} // namespace jqv
