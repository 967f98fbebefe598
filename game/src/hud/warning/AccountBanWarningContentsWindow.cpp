/*
 * Sets the message only when the parameter carries one, then requests the character's name, which
 * arrives later.
 */
#include "hud/warning/AccountBanWarningContentsWindow.h"

namespace jqv {

void AccountBanWarningContentsWindow::updateText()
{
    if (param() && !param()->message.empty()) {
        setLabelText("mainTextLabel", param()->message);
    }
    requestAccountCharacterName("AccountBanWarningContentsWindow");
}

} // namespace jqv
