#pragma once

#include "hud/warning/BaseWarningContentsWindow.h"

namespace jqv {

// A rule violation; the information bar's community and shop buttons are hidden while it shows.
class CharacterWarningContentsWindow : public BaseWarningContentsWindow {
public:
    static constexpr const char* kLayoutFile = "gui/warning/characterWarningWindow.lua";

    std::string getLayoutLuaFilePath() const override { return kLayoutFile; }
    void onEnter() override;
    void onExit() override;

protected:
    friend class BaseWarningContentsWindow;
    CharacterWarningContentsWindow() = default;
    ~CharacterWarningContentsWindow() override = default;
};

} // namespace jqv
