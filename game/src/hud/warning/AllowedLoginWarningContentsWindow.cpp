/*
 * Replaces the message text only if one was given, then starts the request for the character's
 * name.
 */
#include "hud/warning/AllowedLoginWarningContentsWindow.h"

namespace jqv {

void AllowedLoginWarningContentsWindow::updateText()
{
    if (param() && !param()->message.empty()) {
        setLabelText("mainTextLabel", param()->message);
    }
    requestAccountCharacterName("AllowedLoginWarningContentsWindow");
}

} // namespace jqv
