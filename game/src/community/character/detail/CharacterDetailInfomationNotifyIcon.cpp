/*
 * Opens the information window, either from this button or from the menu banner of the main page.
 * Both go through one static function, whose flag tells the window whether to start on the event
 * list or on the banner event's detail.
 */
#include "community/character/detail/CharacterDetailInfomationNotifyIcon.h"

#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/information/gui/InformationWindow.h"

namespace jqv {

namespace {

constexpr int kCloseFeaturePages = 10;

} // namespace

std::shared_ptr<CharacterDetailInfomationNotifyIcon>
CharacterDetailInfomationNotifyIcon::create(const std::shared_ptr<gui::Component>& pContainer)
{
    return createIcon(new CharacterDetailInfomationNotifyIcon(), pContainer);
}

void CharacterDetailInfomationNotifyIcon::openInformationWindow(bool openMenuBannerDetail)
{
    // Runs before the new window is requested, so the close is aimed at pages already open.
    gui::WindowManager::closeWindow(static_cast<gui::WindowManager::CloseAllMode>(kCloseFeaturePages));
    InformationWindow::OpenInfo openInfo;
    openInfo.openMenuBannerDetail = openMenuBannerDetail;
    gui::WindowManager::createWindow<InformationWindow>(nullptr, DefaultFrontHUD::getTargetRectOrWindow(),
                                                        openInfo);
}

void CharacterDetailInfomationNotifyIcon::onSelect()
{
    // False selects the list; the main page's banner passes true.
    openInformationWindow(false);
}

} // namespace jqv
