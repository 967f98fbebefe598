/*
 * Wraps the contents of a warning in a window and makes sure whoever asked for it learns when it
 * is over. requestOpen queues the build through the window manager, init creates the contents for
 * the type, and the contents' close function leads back to closeWindow. The callback runs from
 * onClose, or from requestOpen's handler when the build fails.
 */
#include "hud/warning/WarningWindow.h"

#include "base/logging/Log.h"
#include "gui/WindowManager.h"
#include "hud/warning/BaseWarningContentsWindow.h"

#include <utility>

namespace jqv {

WarningWindow* WarningWindow::create(WarningWindowType type, std::function<void()> callback,
                                     std::shared_ptr<const WarningWindowParam> pParam)
{
    auto* pWindow = new WarningWindow(type, std::move(callback), std::move(pParam));
    return engine::finishCreate(pWindow, pWindow->init());
}

WarningWindow::WarningWindow(WarningWindowType type, std::function<void()> callback,
                             std::shared_ptr<const WarningWindowParam> pParam)
    : m_type(type), m_pParam(std::move(pParam)), m_callback(std::move(callback))
{
}

bool WarningWindow::requestOpen(WarningWindowType type, const std::function<void()>& callback,
                                const std::shared_ptr<const WarningWindowParam>& pParam)
{
    // A window that cannot be built would leave whoever waits for its closing waiting for ever.
    return gui::WindowManager::createWindow<WarningWindow>(
        [type, callback](const std::shared_ptr<WarningWindow>& pWindow) {
            // No window means no onClose, so the callback has to run here.
            if (!pWindow) {
                log::push(log::WarningContents, log::Error,
                          "The warning window of type %u could not be built.", type);
                if (callback) {
                    callback();
                }
            }
        },
        type, callback, pParam);
}

void WarningWindow::closeWindow()
{
    gui::WindowManager::executeCloseWindow<WarningWindow>();
}

bool WarningWindow::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    // Without its contents the window would be an invisible modal without a close button.
    m_pContents = BaseWarningContentsWindow::create(m_type, &WarningWindow::closeWindow, m_pParam);
    if (!m_pContents) {
        return false;
    }
    addChildComponent(m_pContents.get());
    return true;
}

void WarningWindow::onClose()
{
    if (m_callback) {
        // The callback is moved out and the member cleared before the call, so a second onClose,
        // even one caused by the callback itself, finds nothing to run.
        std::function<void()> callback = std::move(m_callback);
        m_callback = nullptr;
        callback();
    }
}

void WarningWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key is dropped before the base class sees it; other keys, and a null pInfo, are
    // passed on.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        return;
    }
    gui::Window::onKeypadClicked(pInfo);
}

void WarningWindow::enabledWindow()
{
    if (m_pContents) {
        m_pContents->enabledControls();
    }
}

} // namespace jqv
