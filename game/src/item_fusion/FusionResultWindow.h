#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

#include <functional>
#include <string>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Image9Slice;
} // namespace jqv::gui

namespace jqv {

// What the fusion result pop-ups share: the layout with its panel, background, status line and
// skip button; the panel's opening; its easing growth towards each stage's height; the back key,
// which skips until the end and closes at the end; and the closing with its closing action. The
// keys of its timers start with the window's name.
class FusionResultWindow : public MenuContentWindow {
public:
    static constexpr const char* kOpenSound = "100_000_00010";
    static constexpr float kOpenSeconds = 0.4F;
    static constexpr float kUpdateInterval = 0.016666668F;
    static constexpr float kEasing = 0.85F;
    static constexpr float kEndAreaHeight = 26.0F;

    float getTargetHeight() const { return m_targetSize.height; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    bool isWaiting() const { return m_waiting; }

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    virtual void onTapSkip(gui::Component* pSender, gui::EventArgs* pArgs) = 0;
    virtual void updateResult(float dt) = 0;

protected:
    explicit FusionResultWindow(std::string name);
    ~FusionResultWindow() override;

    // false when the window cannot be made, or (logged) when `layoutFile` or one of its parts
    // (`initComponent`) cannot be found.
    bool initLayout(const engine::Rect& rect, const char* layoutFile);
    // Lays the layout out, takes the panel's size as the target and opens the panel.
    void startOpening();
    void openUI();
    // Runs the closing action once; `callbackPopUpClose` follows it, or follows at once without it.
    void closeUI();
    // Runs once the closing action has started, before its end step.
    virtual void onCloseStarted() {}
    // Finds the parts; the shared ones are found first.
    virtual bool initComponent() = 0;
    virtual void callbackPopUpOpen() = 0;
    virtual void callbackPopUpClose() = 0;
    // Whether the presentation has reached its last stage, where the back key closes.
    virtual bool isAtEnd() const = 0;

    // One easing step of the panel and its background towards the target size; true when it has
    // reached the target height.
    bool growTowardsTarget();
    void setPanelSize(const engine::Size& size);
    // The gap between the status line and the status group below it.
    float lineGap() const;
    // Runs the close callback, when one is set.
    void runCloseCallback() const;
    std::string intervalKey() const { return m_name + ".interval"; }

    engine::RefPtr<gui::Component> m_pLayout;
    gui::Group* m_pGroupItemIcon = nullptr;
    gui::Group* m_pGroupRoot = nullptr;
    gui::Group* m_pGroupStatus = nullptr;
    gui::Image* m_pImageLineStatus = nullptr;
    gui::Image9Slice* m_pImage9BG = nullptr;
    gui::Button* m_pBtnSkip = nullptr;

    bool m_opening = false;
    bool m_skip = false;
    bool m_closing = false;
    bool m_waiting = false;
    bool m_resizing = false;
    float m_easing = 1.0F;
    engine::Size m_targetSize;
    std::function<void()> m_closeCallback;

private:
    bool findSharedParts();

    std::string m_name;
};

} // namespace jqv
