#pragma once

#include "hud/warning/BaseWarningContentsWindow.h"

namespace jqv {

// The account-ban notice of the login flow; the character's name comes from the account API.
class AccountBanWarningContentsWindow : public BaseWarningContentsWindow {
public:
    static constexpr const char* kLayoutFile = "gui/warning/accountBanWarningWindow.lua";

    std::string getLayoutLuaFilePath() const override { return kLayoutFile; }
    void updateText() override;

protected:
    friend class BaseWarningContentsWindow;
    AccountBanWarningContentsWindow() = default;
    ~AccountBanWarningContentsWindow() override = default;
};

} // namespace jqv
