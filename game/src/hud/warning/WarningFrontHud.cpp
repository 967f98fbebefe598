/*
 * Passes one show flag to both buttons of the front HUD, and does nothing until that HUD is
 * initialised.
 */
#include "hud/warning/WarningFrontHud.h"

#include "hud/DefaultFrontHUD.h"

namespace jqv::warningfronthud {

void showCommunityAndShop(bool show)
{
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->informationVisibleCommunityBtn(show);
        DefaultFrontHUD::getInstance()->informationVisibleShopBtn(show);
    }
}

} // namespace jqv::warningfronthud
