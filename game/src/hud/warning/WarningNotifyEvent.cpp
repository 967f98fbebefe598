/*
 * Keeps the received warnings in a list and feeds each to the field effect queue as a
 * WarningWindowTask. addEvent stores the warning and createTask queues its task; when the task
 * begins it calls openWindow, and when it ends it calls deleteEvent. The entry holds its task only
 * weakly, so an expired pointer tells addEvent that no task is left to show the warning.
 */
#include "hud/warning/WarningNotifyEvent.h"

#include "base/object/CCMakeShared.h"
#include "gui/WindowManager.h"
#include "hud/task/FieldEffectController.h"
#include "hud/warning/WarningWindow.h"
#include "hud/warning/WarningWindowParam.h"
#include "hud/warning/WarningWindowTask.h"

#include <algorithm>

namespace jqv {

WarningNotifyEvent* WarningNotifyEvent::getInstance()
{
    static WarningNotifyEvent s_instance;
    return &s_instance;
}

bool WarningNotifyEvent::addEvent(unsigned id, const WarningReceiveInfo& info)
{
    if (const std::shared_ptr<WarningNotifyEventInfo> pKnown = find(id)) {
        // A relogin throws away waiting tasks without ending them; the server's resend is then
        // shown once more instead of never.
        if (!pKnown->pTask.expired()) {
            return false;
        }
        // The stored info is kept, and the resent one is not copied in.
        return createTask(id);
    }
    auto pEvent = std::make_shared<WarningNotifyEventInfo>();
    pEvent->info = info;
    // Stored first because createTask looks the entry up by requestId; the id passed in must
    // therefore equal info.requestId, or createTask finds nothing and returns false.
    m_events.push_back(pEvent);
    return createTask(id);
}

bool WarningNotifyEvent::createTask(unsigned id)
{
    const std::shared_ptr<WarningNotifyEventInfo> pEvent = find(id);
    std::shared_ptr<FieldEffectTask> pTask = cc_make_shared<FieldEffectTask>(WarningWindowTask::create(id));
    if (!pEvent || !pTask) {
        return false;
    }
    pEvent->pTask = pTask;
    return FieldEffectController::addTask(pTask);
}

bool WarningNotifyEvent::openWindow(unsigned id, const std::function<void()>& callback)
{
    const std::shared_ptr<WarningNotifyEventInfo> pEvent = find(id);
    if (!pEvent) {
        return false;
    }
    pEvent->closeCallback = callback;
    const std::shared_ptr<const WarningWindowParam> pParam =
        WarningWindowParam::fromReceiveInfo(pEvent->info);
    // True means only that the request was accepted; the window may still fail to be built, and
    // the callback then runs without it.
    return WarningWindow::requestOpen(pEvent->info.kind, callback, pParam);
}

void WarningNotifyEvent::deleteEvent(unsigned id)
{
    m_events.remove_if(
        [id](const std::shared_ptr<WarningNotifyEventInfo>& pEvent) { return pEvent->info.requestId == id; });
}

bool WarningNotifyEvent::closeWindow(unsigned /*id*/)
{
    // The ID is not used: the search is by window type alone.
    if (!gui::WindowManager::searchWindow<WarningWindow>()) {
        return false;
    }
    WarningWindow::closeWindow();
    return true;
}

bool WarningNotifyEvent::enabledWindow(unsigned /*id*/)
{
    const std::shared_ptr<WarningWindow> pWindow = gui::WindowManager::searchWindow<WarningWindow>();
    if (!pWindow) {
        return false;
    }
    pWindow->enabledWindow();
    return true;
}

std::shared_ptr<WarningNotifyEvent::WarningNotifyEventInfo> WarningNotifyEvent::find(unsigned id) const
{
    const auto found = std::find_if(
        m_events.begin(), m_events.end(),
        [id](const std::shared_ptr<WarningNotifyEventInfo>& pEvent) { return pEvent->info.requestId == id; });
    return found != m_events.end() ? *found : nullptr;
}

} // namespace jqv
