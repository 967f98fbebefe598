/*
 * Prepares the bout for the continue offer and then opens the screen for it. Offers to characters
 * that aren't the player's are ignored, and the event is done either way.
 */
#include "battle/BoutEventStartContinue.h"

#include "battle/BoutSystem.h"
#include "battle/ui/ContinueScreen.h"
#include "gui/WindowManager.h"

namespace jqv {

BoutEventStartContinue::BoutEventStartContinue(BoutSystem& bout, std::uint64_t eventUid,
                                               std::uint64_t parentEventUid, std::uint64_t time,
                                               std::uint64_t character, int price)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_price(price)
{
}

bool BoutEventStartContinue::execute(std::uint64_t, float)
{
    if (!isPlayersCharacter(m_character)) {
        return true;
    }
    // The bout's state is set before the window is created, and also when there is no window
    // manager to show it.
    getBout().setOperative(false);
    getBout().setContinuePrice(m_price);
    if (gui::WindowManager::isInitialized()) {
        gui::WindowManager::createWindow<ContinueScreen>({});
    }
    return true;
}

} // namespace jqv
