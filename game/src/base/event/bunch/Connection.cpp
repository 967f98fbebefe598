/*
 * Reports to the bunch through a weak pointer, from `done` and the destructor, and stays silent
 * once the bunch is gone.
 */
#include "base/event/bunch/Connection.h"

#include "base/event/bunch/Bunch.h"

namespace jqv::event::bunch {

Connection::Connection(const std::shared_ptr<Bunch>& pBunch) : m_pBunch(pBunch)
{
}

Connection::~Connection()
{
    notification();
}

void Connection::done()
{
    // Set before notifying, because the bunch reads it during the call.
    m_done = true;
    notification();
}

void Connection::notification()
{
    if (std::shared_ptr<Bunch> pBunch = m_pBunch.lock()) {
        pBunch->onNotification();
    }
}

} // namespace jqv::event::bunch
