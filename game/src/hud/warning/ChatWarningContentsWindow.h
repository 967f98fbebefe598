#pragma once

#include "hud/warning/BaseWarningContentsWindow.h"

namespace jqv {

// A chat restriction with its auxiliary message; the information bar's community and shop buttons are hidden
// while it shows.
class ChatWarningContentsWindow : public BaseWarningContentsWindow {
public:
    static constexpr const char* kLayoutFile = "gui/warning/chatWarningWindow.lua";

    std::string getLayoutLuaFilePath() const override { return kLayoutFile; }
    void updateText() override;
    void updateRegulateSize() override;
    void onEnter() override;
    void onExit() override;

protected:
    friend class BaseWarningContentsWindow;
    ChatWarningContentsWindow() = default;
    ~ChatWarningContentsWindow() override = default;
};

} // namespace jqv
