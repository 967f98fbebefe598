/*
 * Watches a group of connections and calls the completion delegate once none that still exists is
 * open. Connections report back through onNotification, which checks the whole group again each
 * time.
 */
#include "system/event/bunch/Bunch.h"

#include "system/event/bunch/Connection.h"

namespace jqv::event::bunch {

std::shared_ptr<Bunch> Bunch::create()
{
    std::shared_ptr<Bunch> bunch(new Bunch());
    // Set before the bunch is handed out, because issue and onNotification build their shared
    // pointers from it.
    bunch->m_self = bunch;
    return bunch;
}

Bunch::Bunch() : m_completeEvent(m_completeDelegate)
{
}

std::shared_ptr<Connection> Bunch::issue()
{
    auto connection = std::make_shared<Connection>(std::shared_ptr<Bunch>(m_self));
    m_connections.push_back(connection);
    return connection;
}

void Bunch::onNotification()
{
    if (areAllDone()) {
        // Runs on every notification that finds the group finished, so listeners can be called
        // more than once.
        m_completeDelegate(std::shared_ptr<Bunch>(m_self));
    }
}

void Bunch::resetCompletionState()
{
    for (const std::weak_ptr<Connection>& weak : m_connections) {
        if (std::shared_ptr<Connection> connection = weak.lock()) {
            connection->resetCompletionState();
        }
    }
}

bool Bunch::areAllDone() const
{
    for (const std::weak_ptr<Connection>& weak : m_connections) {
        std::shared_ptr<Connection> connection = weak.lock();
        // A connection that no longer exists counts as finished, and so does a group without
        // connections.
        if (connection && !connection->isDone()) {
            return false;
        }
    }
    return true;
}

} // namespace jqv::event::bunch
