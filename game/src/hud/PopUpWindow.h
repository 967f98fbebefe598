#pragma once

#include "gui/Window.h"
#include "hud/NotifyWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include <memory>
#include <string>

namespace jqv {

namespace gui {
class EventArgs;
}

// One notify pop-up: the layout of its button set, sized to its text, on one of the notify layers.
// It is open from its set-up, then closing (callback called, closing animation running), then gone.
class NotifyWindow::PopUpWindow : public gui::Window {
public:
    static constexpr float kMinimumSide = 450.0f;
    static constexpr float kMaximumSide = 650.0f;
    static constexpr float kOpenDuration = 0.4f;
    static constexpr float kCloseDuration = 0.15f;
    static constexpr const char* kActionName = "PopUpDown";

    static PopUpWindow* create();

    // The layout file of the button set; empty for an unknown set.
    static std::string layoutPath(NotifyWindowButtonType buttonType);
    // The action the back key closes a pop-up of the button set with.
    static NotifyWindowButtonAction backKeyAction(NotifyWindowButtonType buttonType);

    // False, leaving nothing on screen, when the layout, one of its parts or a button of the set is
    // missing.
    bool setup(gui::Button* pTargetLayer, const std::string& text, NotifyWindowButtonType buttonType,
               Callback callback, const engine::Size& size, bool isVisibleBlackBackground);
    // The first call wins: the callback (when `notify`) runs before the closing animation.
    void close(bool notify, NotifyWindowButtonAction action);

    bool isClosing() const { return m_closing; }
    NotifyWindowButtonType getButtonType() const { return m_buttonType; }
    // The message the pop-up shows.
    const std::string& getText() const { return m_text; }

    // Drops the callback without calling it.
    void onExit() override;

protected:
    PopUpWindow() = default;
    ~PopUpWindow() override = default;

private:
    bool layOut(gui::Component* pLayout, const std::string& text, const engine::Size& size,
                bool isVisibleBlackBackground);
    bool attachButtons(gui::Component* pLayout);
    void open(gui::Button* pTargetLayer);
    void onButton(gui::Component* pSender, gui::EventArgs* pArgs);
    bool onKeypad(KeypadEventDispatcher::EventInfo* pInfo);
    void closeEnd();
    void unregisterBackKey();

    Callback m_callback;
    bool m_closing = false;
    // Held while the back-key handler is registered.
    std::shared_ptr<engine::Ref> m_pSelf;
    NotifyWindowButtonType m_buttonType = kButtonType_None;
    std::string m_text;
};

} // namespace jqv
