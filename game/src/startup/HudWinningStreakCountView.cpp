/*
 * Lets the caller hold the streak view as a plain component; setCount casts it back and ignores
 * null or another type.
 */
#include "startup/HudWinningStreakCountView.h"

#include "hud/pvp/PvPWinningStreakCountView.h"

namespace jqv {

gui::Component* HudWinningStreakCountView::createView(int count)
{
    return PvPWinningStreakCountView::create(count);
}

void HudWinningStreakCountView::setCount(gui::Component* pView, int count)
{
    if (auto* pStreak = dynamic_cast<PvPWinningStreakCountView*>(pView)) {
        pStreak->setCount(count);
    }
}

} // namespace jqv
