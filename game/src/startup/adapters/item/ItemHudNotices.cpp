/*
 * Shows the item notices as NotifyWindow pop-ups, differing in their buttons and in how the answer
 * returns. Plain messages pass no handler, while the other two wrap the caller's function in one
 * that tolerates an empty function.
 */
#include "startup/adapters/item/ItemHudNotices.h"

#include "hud/NotifyWindow.h"

namespace jqv {

void ItemHudNotices::popUpMessage(const std::string& text)
{
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(), nullptr);
}

void ItemHudNotices::popUpWithOkButton(const std::string& text)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    NotifyWindow::PopUpMessage(text, parameter, nullptr);
}

void ItemHudNotices::popUpDismissable(const std::string& text, const std::function<void()>& dismissed)
{
    // The pressed button is ignored: whichever action the window reports counts as dismissal.
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(),
                               [dismissed](NotifyWindow::NotifyWindowButtonAction) {
                                   if (dismissed) {
                                       dismissed();
                                   }
                               });
}

void ItemHudNotices::popUpQuestion(const std::string& text, const std::function<void(bool yes)>& answered)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    NotifyWindow::PopUpMessage(text, parameter, [answered](NotifyWindow::NotifyWindowButtonAction action) {
        if (answered) {
            // Only the Yes action gives true; every other reported action counts as no.
            answered(action == NotifyWindow::kButtonAction_Yes);
        }
    });
}

} // namespace jqv
