/*
 * Notifies its bunch when marked done and again on destruction, unless the bunch is already gone.
 */
#include "system/event/bunch/Connection.h"

#include "system/event/bunch/Bunch.h"

namespace jqv::event::bunch {

Connection::Connection(const std::shared_ptr<Bunch>& bunch) : m_bunch(bunch)
{
}

Connection::~Connection()
{
    // The bunch can no longer lock its weak pointer to this object, so a connection dropped
    // without done does not hold up completion.
    notification();
}

void Connection::done()
{
    // Set before notifying, since the bunch checks its connections during that call.
    m_done = true;
    notification();
}

void Connection::notification()
{
    if (std::shared_ptr<Bunch> bunch = m_bunch.lock()) {
        bunch->onNotification();
    }
}

} // namespace jqv::event::bunch
