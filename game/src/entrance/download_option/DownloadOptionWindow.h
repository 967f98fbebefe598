#pragma once

#include "entrance/download_option/BackgroundPatchMode.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv {

namespace gui {
class EventArgs;
}

namespace download_option {

// The window with the two download choices. A new choice is stored at once, blinks and closes the
// window; the back key closes it too.
class DownloadOptionWindow : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/title/download_option.lua";
    static constexpr const char* kCloseAction = "PopUpDown";
    static constexpr float kCloseDuration = 0.15f;
    static constexpr float kOpenDelay = 0.2f;
    static constexpr int kBlinkCount = 4;
    static constexpr float kBlinkOff = 0.03f;
    static constexpr float kBlinkOn = 0.07f;

    // Null when the window cannot be built; `onClosed` is then called at once.
    static DownloadOptionWindow* create(const std::function<void()>& onClosed);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void open();
    void close();
    void setupSelectedMode(BackgroundPatchMode mode);
    void setEnabledOperation(bool enabled);
    void setupFadeInAniamtions(float delay);
    // The off button for off, the on button for on, else null.
    gui::Button* getButton(BackgroundPatchMode mode) const;
    BackgroundPatchMode getSelectedMode() const { return m_selectedMode; }
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onTapButton(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    explicit DownloadOptionWindow(std::function<void()> onClosed) : m_onClosed(std::move(onClosed)) {}
    ~DownloadOptionWindow() override = default;

private:
    bool initButtons();
    void onButtonSwitched(BackgroundPatchMode mode);
    void onCloseEnd();

    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::Component> m_pTouchBlocker;
    engine::RefPtr<gui::Button> m_pOnButton;
    engine::RefPtr<gui::Button> m_pOffButton;
    engine::RefPtr<gui::Image> m_pOnUnselected;
    engine::RefPtr<gui::Image> m_pOnSelected;
    engine::RefPtr<gui::Image> m_pOffUnselected;
    engine::RefPtr<gui::Image> m_pOffSelected;
    std::function<void()> m_onClosed;
    BackgroundPatchMode m_selectedMode = kBackgroundPatchModeNone;
    bool m_closing = false;
};

} // namespace download_option

} // namespace jqv
