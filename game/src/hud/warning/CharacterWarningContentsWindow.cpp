/*
 * Hides the community and shop buttons once the base class has entered and restores them before
 * the base class exits.
 */
#include "hud/warning/CharacterWarningContentsWindow.h"

#include "hud/warning/WarningFrontHud.h"

namespace jqv {

void CharacterWarningContentsWindow::onEnter()
{
    BaseWarningContentsWindow::onEnter();
    warningfronthud::showCommunityAndShop(false);
}

void CharacterWarningContentsWindow::onExit()
{
    warningfronthud::showCommunityAndShop(true);
    BaseWarningContentsWindow::onExit();
}

} // namespace jqv
