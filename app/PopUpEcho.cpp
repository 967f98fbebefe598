/*
 * Compares the pop-ups on the normal and system layers with those of the last look and prints the
 * text of the new ones.
 */
#include "PopUpEcho.h"

#include "hud/PopUpWindow.h"

#include "gui/Button.h"

#include <algorithm>
#include <string>

namespace vardel {

void PopUpEcho::look(std::ostream& out)
{
    std::set<const engine::Ref*> up;
    for (const jqv::NotifyWindow::PopUpWindow* pPopUp : popUpsUp()) {
        up.insert(pPopUp);
        if (m_told.count(pPopUp) == 0) {
            std::string text = pPopUp->getText();
            std::replace(text.begin(), text.end(), '\n', ' ');
            out << "vardel: notice: " << text << "\n";
        }
    }
    // Replaces the old set instead of adding to it, so a pop-up that has gone is forgotten and is
    // told again if a later look finds it back.
    m_told = std::move(up);
}

std::vector<const jqv::NotifyWindow::PopUpWindow*> PopUpEcho::popUpsUp()
{
    std::vector<const jqv::NotifyWindow::PopUpWindow*> popUps;
    for (int type :
         {jqv::NotifyWindow::kNotifyWindowType_Normal, jqv::NotifyWindow::kNotifyWindowType_System}) {
        const jqv::gui::Button* pLayer = jqv::NotifyWindow::getAddTargetLayer(type);
        // Without a layer its type has no pop-ups, and the other type is still looked at.
        if (!pLayer) {
            continue;
        }
        for (engine::Node* pChild : pLayer->getChildren()) {
            if (const auto* pPopUp = dynamic_cast<const jqv::NotifyWindow::PopUpWindow*>(pChild)) {
                popUps.push_back(pPopUp);
            }
        }
    }
    return popUps;
}

} // namespace vardel
