#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image9Slice;
} // namespace jqv::gui

namespace jqv::garage {

// The pop-up that asks how many of a stored kind to take: one, or the most that may be taken. It
// answers its opener once through the opener's event and closes itself with a short animation.
// Both garages' windows are this one over their own key, layout file and texts, which `Traits`
// names: Key, kLayoutFile, kLoadFailure (with one %s for the file), kComponentFailure. `Derived` is
// the concrete window, closed through the window stack by its class. Main thread only.
template <class Derived, class Traits> class CountSelectWindowBase : public MenuContentWindow {
public:
    enum ResultState : int { kCancelled = 0, kDecided = 1 };

    struct Event {
        typename Traits::Key key;
        ResultState resultState = kCancelled;
        unsigned count = 0;
        std::function<void(Event*)> callback;
    };

    struct OpenInfo {
        unsigned maxCount = 0;
        std::shared_ptr<Event> pEvent;
    };

    static constexpr float kAnimationSeconds = 0.2f;
    static constexpr float kClosePauseSeconds = 0.05f;

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const OpenInfo& info);
    void onClose() override;
    int shutdown() const override { return m_closing ? kShutdownBusy : kShutdownReady; }

    void onSelectButtonCountOne(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonCountMax(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonCancel(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Button* getButtonCountOne() const { return m_pButtonCountOne; }
    gui::Button* getButtonCountMax() const { return m_pButtonCountMax; }
    gui::Button* getButtonCancel() const { return m_pButtonCancel; }
    bool holdsEvent() const { return m_pEvent != nullptr; }

protected:
    CountSelectWindowBase() = default;
    ~CountSelectWindowBase() override = default;

private:
    static void setupButtonCount(gui::Button* pButton, unsigned count);
    void dispatch(ResultState state, unsigned count);
    void decideAndClose(ResultState state, unsigned count);
    void startOpenAnimation();
    void startCloseAnimation();

    engine::RefPtr<gui::Component> m_pLayout;
    gui::Button* m_pButtonCountOne = nullptr;
    gui::Button* m_pButtonCountMax = nullptr;
    gui::Button* m_pButtonCancel = nullptr;
    gui::Button* m_pButtonBlackCurtain = nullptr;
    gui::Image9Slice* m_pImageBackground = nullptr;
    unsigned m_maxCount = 0;
    std::shared_ptr<Event> m_pEvent;
    bool m_closing = false;
};

} // namespace jqv::garage
