#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class Image9Slice;
} // namespace jqv::gui

namespace jqv::garage {

// The two-button pop-up that asks once more before grown items are deposited; it answers at most
// once. The back key closes it without an answer. Main thread only.
class GarageDepositConfirmWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/garage/garage_deposit_confirm.lua";
    static constexpr float kAnimationSeconds = 0.2f;
    static constexpr float kClosePauseSeconds = 0.05f;

    enum ResultState : int { kCancel = 0, kDecide = 1 };

    struct Event {
        ResultState resultState = kCancel;
        std::function<void(Event*)> callback;
    };

    // Null, logged, when the layout or one of its parts is missing.
    static GarageDepositConfirmWindow* create(const engine::Rect& rect, const std::shared_ptr<Event>& pEvent);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<Event>& pEvent);
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    int shutdown() const override { return m_closing ? kShutdownBusy : kShutdownReady; }

    void onSelectButtonCancel(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs);
    void dispatchEvent(ResultState state);

    gui::Button* getButtonCancel() const { return m_pButtonCancel; }
    gui::Button* getButtonDecision() const { return m_pButtonDecision; }

private:
    GarageDepositConfirmWindow() = default;
    ~GarageDepositConfirmWindow() override = default;

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pButtonCancel = nullptr;
    gui::Button* m_pButtonDecision = nullptr;
    gui::Button* m_pButtonBlackCurtain = nullptr;
    gui::Image9Slice* m_pImageBackground = nullptr;
    std::shared_ptr<Event> m_pEvent;
    bool m_closing = false;
};

} // namespace jqv::garage
