/*
 * Adds an auxiliary message to the base contents window and keeps the community and shop buttons
 * hidden between onEnter and onExit.
 */
#include "hud/warning/ChatWarningContentsWindow.h"

#include "gui/Group.h"
#include "hud/warning/WarningFrontHud.h"

namespace jqv {

void ChatWarningContentsWindow::updateText()
{
    BaseWarningContentsWindow::updateText();
    setLabelText("subMessageLabel", param() ? param()->auxiliaryMessage : std::string());
}

void ChatWarningContentsWindow::updateRegulateSize()
{
    auto* pFrame = part<gui::Group>("subMessageFrame");
    auto* pAreaFrame = part<gui::Group>("subMessageAreaFrame");
    if (pFrame && pAreaFrame) {
        // An empty message or a missing param hides the area, and this is settled before the
        // groups are aligned and the base class does its sizing.
        pAreaFrame->setVisible(param() && !param()->auxiliaryMessage.empty());
        pAreaFrame->setupAlign();
        pFrame->setupAlign();
    }
    BaseWarningContentsWindow::updateRegulateSize();
}

void ChatWarningContentsWindow::onEnter()
{
    BaseWarningContentsWindow::onEnter();
    warningfronthud::showCommunityAndShop(false);
}

void ChatWarningContentsWindow::onExit()
{
    warningfronthud::showCommunityAndShop(true);
    BaseWarningContentsWindow::onExit();
}

} // namespace jqv
