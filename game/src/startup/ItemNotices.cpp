/*
 * Shows item messages in the HUD's notify window, with or without a report back to the caller.
 */
#include "startup/ItemNotices.h"

#include "hud/NotifyWindow.h"

namespace jqv {

void ItemNotices::popUpMessage(const std::string& text)
{
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(), nullptr);
}

void ItemNotices::popUpDismissable(const std::string& text, const std::function<void()>& dismissed)
{
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(),
                               [dismissed](NotifyWindow::NotifyWindowButtonAction) {
                                   // The button's action is dropped, so the caller can't tell
                                   // which one it was; an empty function is allowed.
                                   if (dismissed) {
                                       dismissed();
                                   }
                               });
}

} // namespace jqv
