/*
 * Forwards the GUI toolkit's size and pop-up questions to the HUD's static functions and keeps no
 * state of its own.
 */
#include "hud/HudMetrics.h"

#include "hud/HUDLayoutManager.h"
#include "hud/MenuContentWindow.h"
#include "hud/NotifyWindow.h"

namespace jqv {

engine::Size HudMetrics::renderSize()
{
    return HUDLayoutManager::renderSize();
}

engine::Size HudMetrics::menuVisibleSize()
{
    return MenuContentWindow::getVisibleSize();
}

bool HudMetrics::isAnyPopupWindowPopped(int type)
{
    // Only these two types are cast and passed on; any other number answers false.
    switch (type) {
    case NotifyWindow::kNotifyWindowType_Normal:
    case NotifyWindow::kNotifyWindowType_System:
        return NotifyWindow::isAnyPopupWindowPopped(static_cast<NotifyWindow::NotifyWindowType>(type));
    default:
        return false;
    }
}

} // namespace jqv
