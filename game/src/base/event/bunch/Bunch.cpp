/*
 * Keeps weak references to issued connections and fires the completion delegate when a
 * notification finds no live connection still undone.
 */
#include "base/event/bunch/Bunch.h"

#include "base/event/bunch/Connection.h"

namespace jqv::event::bunch {

std::shared_ptr<Bunch> Bunch::create()
{
    std::shared_ptr<Bunch> pBunch(new Bunch());
    // Held weakly, so the bunch does not keep itself alive.
    pBunch->m_pSelf = pBunch;
    return pBunch;
}

Bunch::Bunch() : m_completeEvent(m_completeDelegate)
{
}

std::shared_ptr<Connection> Bunch::issue()
{
    auto pConnection = std::make_shared<Connection>(std::shared_ptr<Bunch>(m_pSelf));
    m_connections.push_back(pConnection);
    return pConnection;
}

void Bunch::onNotification()
{
    if (areAllDone()) {
        m_completeDelegate(std::shared_ptr<Bunch>(m_pSelf));
    }
}

void Bunch::resetCompletionState()
{
    for (const std::weak_ptr<Connection>& pWeak : m_connections) {
        if (std::shared_ptr<Connection> pConnection = pWeak.lock()) {
            pConnection->resetCompletionState();
        }
    }
}

bool Bunch::areAllDone() const
{
    // A connection being destroyed has already expired here, so its own last notification counts
    // it as done. An empty list is done too.
    for (const std::weak_ptr<Connection>& pWeak : m_connections) {
        std::shared_ptr<Connection> pConnection = pWeak.lock();
        if (pConnection && !pConnection->isDone()) {
            return false;
        }
    }
    return true;
}

} // namespace jqv::event::bunch
