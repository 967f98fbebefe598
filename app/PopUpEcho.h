#pragma once

#include "hud/NotifyWindow.h"

#include <ostream>
#include <set>
#include <vector>

namespace engine {
class Ref;
} // namespace engine

namespace vardel {

// Tells on a stream what the game's pop-ups say, so that a run without a screen shows it too. Main
// thread only.
class PopUpEcho {
public:
    // Writes "vardel: notice: TEXT" once for each pop-up that came up since the last look, its line
    // breaks as blanks.
    void look(std::ostream& out);

    // The pop-ups up now, normal ones first.
    static std::vector<const jqv::NotifyWindow::PopUpWindow*> popUpsUp();

private:
    // The pop-ups up at the last look.
    std::set<const engine::Ref*> m_told;
};

} // namespace vardel
