#pragma once

#include "gui/Window.h"
#include "hud/warning/WarningWindowParam.h"

#include <functional>
#include <memory>

namespace jqv {

class BaseWarningContentsWindow;

// The modal window of a warning over a dimmed screen. The back key does not close it.
class WarningWindow : public gui::Window {
public:
    static WarningWindow* create(WarningWindowType type, std::function<void()> callback,
                                 std::shared_ptr<const WarningWindowParam> pParam);
    // Queues the opening of a window; the callback runs when it closes, or once the window turns out
    // not to be buildable. False when the request is refused.
    static bool requestOpen(WarningWindowType type, const std::function<void()>& callback,
                            const std::shared_ptr<const WarningWindowParam>& pParam);
    // Queues the close of the first open warning window; nothing when none is open.
    static void closeWindow();

    using gui::Window::init;
    bool init() override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    void enabledWindow();

    BaseWarningContentsWindow* getContents() const { return m_pContents.get(); }

protected:
    WarningWindow(WarningWindowType type, std::function<void()> callback,
                  std::shared_ptr<const WarningWindowParam> pParam);
    ~WarningWindow() override = default;

private:
    WarningWindowType m_type;
    std::shared_ptr<const WarningWindowParam> m_pParam;
    std::function<void()> m_callback;
    engine::RefPtr<BaseWarningContentsWindow> m_pContents;
};

} // namespace jqv
