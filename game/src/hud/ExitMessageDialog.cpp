/*
 * Raises a yes/no system pop-up whose answer callback quits the application on yes; the overload
 * without a text looks up the localized one and passes it on.
 */
#include "hud/ExitMessageDialog.h"

#include "base/json11/Json.h"
#include "base/platform/Application.h"
#include "system/localize/LocalizeText.h"

namespace jqv {

NotifyWindow::Handle ExitMessageDialog::show()
{
    return show(LocalizeText::get("system_strings", "application.exit_message").string_value());
}

NotifyWindow::Handle ExitMessageDialog::show(const std::string& text)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    // The callback captures nothing, so it depends on no object that could be gone when the player
    // answers.
    return NotifyWindow::PopUpMessage(text, parameter, [](NotifyWindow::NotifyWindowButtonAction action) {
        if (action == NotifyWindow::kButtonAction_Yes) {
            application::Exit();
        }
    });
}

} // namespace jqv
