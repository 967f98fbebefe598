/*
 * Keeps the socket's reference to its observer, with the special members defined where the
 * observer's full type is included.
 */
#include "corelib/net/ISocket.h"

#include "corelib/net/SocketObserver.h"

namespace tavol {
namespace foundation {

ISocket::ISocket() = default;

ISocket::~ISocket() = default;

const SmartPtr<SocketObserver>& ISocket::getObserver() const
{
    return m_pObserver;
}

void ISocket::setObserver(const SmartPtr<SocketObserver>& observer)
{
    m_pObserver = observer;
}

} // namespace foundation
} // namespace tavol
