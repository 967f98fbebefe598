#include "gui/Window.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIType.h"
#include "gui/WindowManager.h"

namespace jqv::gui {

Window* Window::create()
{
    auto* pWindow = new Window();
    return engine::finishCreate(pWindow, pWindow->init());
}

int Window::getGUIType() const
{
    return kGUI_Window;
}

void Window::onClose()
{
}

int Window::shutdown() const
{
    return m_shutdownStatus;
}

int Window::getCloseReason() const
{
    return m_closeReason;
}

void Window::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return;
    }
    notifyEventHandlers(kEvent_KeypadBack, nullptr);
    WindowManager::closeWindow(cc_make_shared(this));
}

} // namespace jqv::gui
