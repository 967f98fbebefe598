/*
 * Keeps a map from descriptor to socket and gives each socket its own epoll instance, whose
 * descriptor is stored on the socket. A socket is added first, then eventSelect turns its interest
 * bits into an epoll mask, and each onExecute pass adds the events seen to the socket. Removal
 * undoes both the map entry and the epoll instance, and clear does this for all sockets at the end
 * of the task and on destruction.
 */
#include "corelib/net/SocketObserver.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/ISocket.h"
#include "corelib/net/SocketStartup.h"

#include <unistd.h>

namespace tavol {
namespace foundation {

SocketObserver::SocketObserver() = default;

// Removing a socket it holds never throws; a throw is a broken invariant.
// NOLINTNEXTLINE(bugprone-exception-escape)
SocketObserver::~SocketObserver()
{
    clear();
}

void SocketObserver::addSocket(ISocket* socket)
{
    if (socket == nullptr || socket->getDescriptor() < 0) {
        throw SocketObserverInvalidArgException();
    }
    const int descriptor = socket->getDescriptor();
    // A second socket under the same number is refused before the map changes, so the first
    // registration stays intact.
    if (m_sockets.count(descriptor) != 0) {
        throw SocketObserverAlreadyExistException();
    }
    m_sockets[descriptor] = socket;
    // Linux ignores the size as long as it is positive. If the call fails, the socket stays
    // registered with a negative poll descriptor and onExecute passes over it.
    const int pollDescriptor = ::epoll_create(1024);
    socket->setPollDescriptor(pollDescriptor);
    if (pollDescriptor >= 0) {
        // The mask starts empty, so readiness to read or write is not reported until eventSelect
        // sets it.
        epoll_event event{};
        event.data.fd = descriptor;
        ::epoll_ctl(pollDescriptor, EPOLL_CTL_ADD, descriptor, &event);
    }
}

void SocketObserver::eventSelect(ISocket* socket)
{
    epoll_event event{};
    event.data.fd = socket->getDescriptor();
    const unsigned int interest = socket->getInterest();
    // Epoll has no event for a finished connect; the socket just becomes writable, so both
    // interests need EPOLLOUT.
    if (interest & (ISocket::EVENT_CONNECTED | ISocket::EVENT_WRITE)) {
        event.events |= EPOLLOUT;
    }
    if (interest & ISocket::EVENT_READ) {
        event.events |= EPOLLIN;
    }
    ::epoll_ctl(socket->getPollDescriptor(), EPOLL_CTL_MOD, socket->getDescriptor(), &event);
}

void SocketObserver::removeSocket(int descriptor)
{
    const auto entry = m_sockets.find(descriptor);
    if (entry == m_sockets.end()) {
        throw SocketObserverCantFindException();
    }
    ISocket* socket = entry->second;
    m_sockets.erase(entry);
    const int pollDescriptor = socket->getPollDescriptor();
    if (pollDescriptor >= 0) {
        ::epoll_ctl(pollDescriptor, EPOLL_CTL_DEL, descriptor, nullptr);
        ::close(pollDescriptor);
        socket->setPollDescriptor(-1);
    }
    // Last: this may drop the final reference to the observer itself.
    socket->setObserver(nullptr);
}

ISocket* SocketObserver::getSocket(int descriptor)
{
    const auto entry = m_sockets.find(descriptor);
    if (entry == m_sockets.end()) {
        throw SocketObserverCantFindException();
    }
    return entry->second;
}

void SocketObserver::clear()
{
    // Each removal erases the first entry, so begin() is fetched anew instead of keeping an
    // iterator.
    while (!m_sockets.empty()) {
        removeSocket(m_sockets.begin()->first);
    }
}

void SocketObserver::checkEvent()
{
}

void SocketObserver::onPreStart()
{
}

int SocketObserver::onStart()
{
    SocketStartup();
    return 1;
}

int SocketObserver::onExecute()
{
    for (const auto& entry : m_sockets) {
        if (entry.second->getPollDescriptor() >= 0) {
            poll(entry.second);
        }
    }
    return 0;
}

int SocketObserver::onEnd()
{
    clear();
    SocketCleanup();
    return 1;
}

void SocketObserver::onHandleMessage(const SmartPtr<Message>&)
{
}

void SocketObserver::poll(ISocket* socket)
{
    // A failed wait returns -1, and the loop below then does not run.
    const int count = ::epoll_wait(socket->getPollDescriptor(), m_events, MAX_EVENTS, 0);
    for (int i = 0; i < count; ++i) {
        const epoll_event& event = m_events[i];
        if (event.data.fd >= MAX_DESCRIPTOR) {
            continue;
        }
        unsigned int bits = 0;
        if (event.events & EPOLLIN) {
            bits |= ISocket::EVENT_READ;
        }
        if (event.events & EPOLLOUT) {
            bits |= ISocket::EVENT_CONNECTED | ISocket::EVENT_WRITE;
        }
        if (event.events & (EPOLLERR | EPOLLHUP)) {
            bits |= ISocket::EVENT_ERRORED;
        }
        socket->addEvents(bits);
    }
}

} // namespace foundation
} // namespace tavol
