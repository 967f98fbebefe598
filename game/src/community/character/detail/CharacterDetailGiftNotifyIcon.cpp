/*
 * Builds the gift button through the icon helper of the base class and, on a tap, closes the open
 * feature pages before asking for the gift page window. Its init adds one redraw of the "new"
 * marker to the base setup.
 */
#include "community/character/detail/CharacterDetailGiftNotifyIcon.h"

#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/FeatureWindowsPort.h"

namespace jqv {

namespace {

constexpr int kCloseFeaturePages = 10;

} // namespace

std::shared_ptr<CharacterDetailGiftNotifyIcon>
CharacterDetailGiftNotifyIcon::create(const std::shared_ptr<gui::Component>& pContainer)
{
    return createIcon(new CharacterDetailGiftNotifyIcon(), pContainer);
}

bool CharacterDetailGiftNotifyIcon::init(const std::shared_ptr<gui::Component>& pContainer)
{
    if (!CharacterDetailNotifyIcon::init(pContainer)) {
        return false;
    }
    // Must follow the base init, which creates the marker icon that refresh works on.
    refresh();
    return true;
}

void CharacterDetailGiftNotifyIcon::onSelect()
{
    // Closing comes first, so the call is aimed at pages already open and not at the gift page
    // requested next.
    gui::WindowManager::closeWindow(static_cast<gui::WindowManager::CloseAllMode>(kCloseFeaturePages));
    FeaturePorts::get<FeatureWindowsPort>().createWindow(FeatureWindow::GiftPageWindow,
                                                         DefaultFrontHUD::getTargetRectOrWindow(), nullptr);
}

} // namespace jqv
