#pragma once

#include "network/port/WarningReceiveInfo.h"

#include <functional>
#include <list>
#include <memory>

namespace jqv {

class FieldEffectTask;

// The warnings received and not yet closed, each shown in turn through the field presentation
// queue. Main thread only.
class WarningNotifyEvent {
public:
    // One received warning; the close callback is set once its window is asked for.
    struct WarningNotifyEventInfo {
        WarningReceiveInfo info;
        std::function<void()> closeCallback;
        // The task that shows it, while it waits or plays.
        std::weak_ptr<FieldEffectTask> pTask;
    };

    static WarningNotifyEvent* getInstance();

    // False when a pending warning has the same ID and its task is still queued or playing.
    bool addEvent(unsigned id, const WarningReceiveInfo& info);
    bool createTask(unsigned id);
    // False when no pending warning has the ID or the window could not be asked for.
    bool openWindow(unsigned id, const std::function<void()>& callback);
    void deleteEvent(unsigned id);
    // The open warning window, whatever its ID: closed or its controls enabled again; false when
    // none is open.
    bool closeWindow(unsigned id);
    bool enabledWindow(unsigned id);

    std::size_t getPendingCount() const { return m_events.size(); }

private:
    WarningNotifyEvent() = default;

    std::shared_ptr<WarningNotifyEventInfo> find(unsigned id) const;

    std::list<std::shared_ptr<WarningNotifyEventInfo>> m_events;
};

} // namespace jqv
