#pragma once

#include "gui/Component.h"
#include "gui/WindowAttribute.h"
#include "system/input/KeypadEventDispatcher.h"

#include <cstdint>
#include <vector>

namespace jqv::gui {

// The base of every screen, dialog and pop-up; each lives on the window manager's stack, which
// opens and closes it through queued requests.
class Window : public Component {
public:
    // What `shutdown` answers.
    static constexpr int kShutdownReady = 0;
    static constexpr int kShutdownBusy = 1;

    static Window* create();
    // A window holding the components up to the first null one, with z 0, 1, 2 ...; null when the
    // first is null.
    template <class... Further> static Window* create(Component* pFirst, Further... further)
    {
        auto* pWindow = new Window();
        return engine::finishCreate(pWindow, pWindow->initWithComponents({pFirst, further...}));
    }

    int getGUIType() const override;

    // Called when a close request for this window starts to run.
    virtual void onClose();
    // 0 when the window may close now, 1 while it is still busy closing (asked again next frame),
    // any other value an error that keeps it open.
    virtual int shutdown() const;
    virtual int getCloseReason() const;
    // The back key closes the window: it first sends itself kEvent_KeypadBack. Other keys do nothing.
    virtual void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo);

    std::uint32_t getAttributes() const { return m_attributes; }
    bool hasAttribute(std::uint32_t attribute) const { return (m_attributes & attribute) == attribute; }
    void setAttributes(std::uint32_t attributes) { m_attributes = attributes; }
    void addAttribute(std::uint32_t attribute) { m_attributes |= attribute; }

protected:
    Window() = default;
    ~Window() override = default;

    void setShutdownStatus(int status) { m_shutdownStatus = status; }
    void setCloseReason(int reason) { m_closeReason = reason; }

private:
    friend class WindowManager;

    int m_shutdownStatus = kShutdownReady;
    int m_closeReason = 0;
    std::uint32_t m_attributes = 0;
    // Hidden by the window manager under an opaque window, not by the window itself.
    bool m_coveredByStack = false;
};

} // namespace jqv::gui
