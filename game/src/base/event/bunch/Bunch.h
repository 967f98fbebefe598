#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"

#include <memory>
#include <vector>

namespace jqv::event::bunch {

class Connection;

// Waits for several participants: each gets a Connection from `issue` and calls its `done`; when
// every issued connection is done (or gone), the completion event fires with the bunch. There is
// no latch: every notification while all are done fires again.
class Bunch {
public:
    using CompleteDelegate = Delegate<void(std::shared_ptr<Bunch>)>;
    using CompleteEvent = Event<CompleteDelegate>;

    static std::shared_ptr<Bunch> create();

    Bunch(const Bunch&) = delete;
    Bunch& operator=(const Bunch&) = delete;

    // Throws std::bad_weak_ptr when no shared pointer owns the bunch any more.
    std::shared_ptr<Connection> issue();
    CompleteEvent& getCompleteEvent() { return m_completeEvent; }
    void onNotification();
    // Clears the done flag of every connection still alive.
    void resetCompletionState();

private:
    Bunch();
    bool areAllDone() const;

    std::weak_ptr<Bunch> m_pSelf;
    std::vector<std::weak_ptr<Connection>> m_connections;
    CompleteDelegate m_completeDelegate;
    CompleteEvent m_completeEvent;
};

} // namespace jqv::event::bunch
