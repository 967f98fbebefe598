#pragma once

#include "hud/NotifyWindow.h"

#include <string>

namespace jqv {

// The system pop-up that asks whether to quit the application; the scenes' back keys open it.
class ExitMessageDialog {
public:
    ExitMessageDialog() = delete;

    // The text "application.exit_message" of the table "system_strings".
    static NotifyWindow::Handle show();
    // Yes quits the application; no does nothing.
    static NotifyWindow::Handle show(const std::string& text);
};

} // namespace jqv
