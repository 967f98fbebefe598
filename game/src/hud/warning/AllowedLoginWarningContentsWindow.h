#pragma once

#include "hud/warning/BaseWarningContentsWindow.h"

namespace jqv {

// The allowed-login notice of the login flow; the character's name comes from the account API.
class AllowedLoginWarningContentsWindow : public BaseWarningContentsWindow {
public:
    static constexpr const char* kLayoutFile = "gui/warning/allowedLoginWarningWindow.lua";

    std::string getLayoutLuaFilePath() const override { return kLayoutFile; }
    void updateText() override;

protected:
    friend class BaseWarningContentsWindow;
    AllowedLoginWarningContentsWindow() = default;
    ~AllowedLoginWarningContentsWindow() override = default;
};

} // namespace jqv
