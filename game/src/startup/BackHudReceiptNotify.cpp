/*
 * Reads and stores the receipt notification setting through the default back HUD: reading needs no
 * HUD instance, while storing without one only logs an error and drops the value.
 */
#include "startup/BackHudReceiptNotify.h"

#include "base/logging/Log.h"
#include "hud/DefaultBackHUD.h"

namespace jqv {

bool BackHudReceiptNotify::loadReceiptNotifyEnabled()
{
    return DefaultBackHUD::loadReceiptNotifyEnabled();
}

void BackHudReceiptNotify::saveReceiptNotifyEnabled(bool enabled)
{
    DefaultBackHUD* pHud = DefaultBackHUD::getInstance();
    if (!pHud) {
        log::push(log::Hud, log::Error, "The receipt notification is not stored: there is no back HUD.");
        return;
    }
    pHud->saveReceiptNotifyEnabled(enabled);
}

} // namespace jqv
