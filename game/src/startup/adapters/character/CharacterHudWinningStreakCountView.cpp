/*
 * Creates the HUD's streak view and updates its count later. A null pointer or another kind of
 * component fails the cast, and setCount then does nothing.
 */
#include "startup/adapters/character/CharacterHudWinningStreakCountView.h"

#include "hud/pvp/PvPWinningStreakCountView.h"

namespace jqv {

gui::Component* CharacterHudWinningStreakCountView::createView(int count)
{
    return PvPWinningStreakCountView::create(count);
}

void CharacterHudWinningStreakCountView::setCount(gui::Component* pView, int count)
{
    if (auto* pStreak = dynamic_cast<PvPWinningStreakCountView*>(pView)) {
        pStreak->setCount(count);
    }
}

} // namespace jqv
