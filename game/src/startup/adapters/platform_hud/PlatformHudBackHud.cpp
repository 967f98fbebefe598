/*
 * Connects the receipt notification switch to the back HUD. Loading is a static call and needs no
 * HUD instance, while saving goes through the instance and is skipped without one.
 */
#include "startup/adapters/platform_hud/PlatformHudBackHud.h"

#include "base/logging/Log.h"
#include "hud/DefaultBackHUD.h"

namespace jqv {

bool PlatformHudBackHud::loadReceiptNotifyEnabled()
{
    return DefaultBackHUD::loadReceiptNotifyEnabled();
}

void PlatformHudBackHud::saveReceiptNotifyEnabled(bool enabled)
{
    DefaultBackHUD* pHud = DefaultBackHUD::getInstance();
    if (!pHud) {
        log::push(log::Hud, log::Error, "The receipt notification is not stored: there is no back HUD.");
        return;
    }
    pHud->saveReceiptNotifyEnabled(enabled);
}

} // namespace jqv
