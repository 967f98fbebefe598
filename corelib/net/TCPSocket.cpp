/*
 * Wraps a TCP descriptor and keeps it registered with a SocketObserver while it is open. A socket
 * gets its descriptor from create or, for an accepted connection, from createFromAccept;
 * connecting, listening and accepting then choose the events the observer watches. Most operations
 * throw when there is no descriptor, and failed system calls mostly become exceptions, while calls
 * that would merely block are reported through return values. Addresses and ports cross this
 * interface in host byte order and are converted at the system calls.
 */
#include "corelib/net/TCPSocket.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/AddressResolver.h"
#include "corelib/net/SocketObserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tavol {
namespace foundation {

namespace {

const unsigned int INTEREST_CONNECT = 0x3e;
const unsigned int INTEREST_LISTEN = 0x3d;
const int LISTEN_BACKLOG = 128;

// Tells which connect errors do not make startConnect throw. EINPROGRESS is the normal answer on a
// non-blocking socket, where the outcome shows only later through the polled events.
bool isStartedConnect(int error)
{
    return error == EINTR || error == EAGAIN || error == ECONNREFUSED || error == EINPROGRESS;
}

} // namespace

TCPSocket::TCPSocket() = default;

TCPSocket::~TCPSocket()
{
    // An exception leaving a destructor would end the process, so a failing close is swallowed
    // here.
    try {
        close();
    } catch (const Exception&) {
    }
}

void TCPSocket::create(const SmartPtr<SocketObserver>& observer)
{
    create(observer, AF_INET, SOCK_STREAM, 0);
}

void TCPSocket::create(const SmartPtr<SocketObserver>& observer, int family, int type, int protocol)
{
    if (m_descriptor >= 0) {
        throw SocketAlreadyCreatedException();
    }
    const int descriptor = ::socket(family, type, protocol);
    if (descriptor < 0) {
        throw SocketCantCreateException();
    }
    // Stored before registering, because the observer reads the descriptor from the socket and
    // rejects a negative one.
    m_descriptor = descriptor;
    registerWith(observer);
    m_interest = 0;
    m_events = 0;
}

void TCPSocket::createFromAccept(const SmartPtr<SocketObserver>& observer, int descriptor)
{
    m_descriptor = descriptor;
    registerWith(observer);
    m_events = 0;
    // An accepted connection is already established, so its events are selected at once, without a
    // connect call.
    selectEvents(INTEREST_CONNECT);
}

std::unique_ptr<ISocket> TCPSocket::accept(unsigned int& address, unsigned short& port)
{
    // Cleared first, so the caller sees zeros whenever no connection is returned.
    address = 0;
    port = 0;
    requireDescriptor();
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    const int descriptor = ::accept(m_descriptor, reinterpret_cast<sockaddr*>(&peer), &length);
    if (descriptor < 0) {
        // No connection is waiting, which is ordinary on a non-blocking listener and so gives
        // nullptr instead of an exception.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return nullptr;
        }
        throw SocketCantAcceptException();
    }
    auto socket = std::make_unique<TCPSocket>();
    try {
        socket->createFromAccept(getObserver(), descriptor);
    } catch (const Exception&) {
        ::close(descriptor);
        throw SocketCantCreateFromAcceptException();
    }
    address = ntohl(peer.sin_addr.s_addr);
    port = ntohs(peer.sin_port);
    return socket;
}

void TCPSocket::connect(unsigned int address, unsigned short port)
{
    requireDescriptor();
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = htonl(address);
    peer.sin_port = htons(port);
    startConnect(&peer, sizeof(peer));
}

void TCPSocket::connect(const char* host, const char* service)
{
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // A null and an empty host are treated alike.
    const char* node = (host != nullptr && host[0] != '\0') ? host : nullptr;
    std::vector<AddressResolver::Address> found;
    // Resolving comes before close(), so a failed lookup leaves the present socket untouched. Of
    // several results only the first is tried.
    if (AddressResolver::get().resolve(node, service, hints, found) != 0 || found.empty()) {
        throw SocketGetAddrInfoFailedException();
    }
    const AddressResolver::Address& first = found.front();
    // The socket is re-created for the address family found; the observer must outlive close().
    const SmartPtr<SocketObserver> observer = getObserver();
    close();
    create(observer, first.family, first.socketType, first.protocol);
    // The new descriptor starts with the system's defaults. close() leaves both remembered flags
    // alone, so they can be applied again here, before connecting, so that a non-blocking connect
    // does not wait.
    setNonblock(m_nonblock);
    setNoDelay(m_noDelay);
    startConnect(&first.storage, first.length);
}

void TCPSocket::startConnect(const void* address, unsigned int length)
{
    if (::connect(m_descriptor, static_cast<const sockaddr*>(address), length) != 0 &&
        !isStartedConnect(errno)) {
        throw SocketCantConnectException();
    }
    selectEvents(INTEREST_CONNECT);
}

void TCPSocket::disconnect()
{
    // Ends traffic both ways but keeps the descriptor and its registration; close() is still
    // needed to release them.
    requireDescriptor();
    ::shutdown(m_descriptor, SHUT_RDWR);
}

void TCPSocket::listen()
{
    requireDescriptor();
    if (::listen(m_descriptor, LISTEN_BACKLOG) != 0) {
        throw SocketListenFailedException();
    }
    selectEvents(INTEREST_LISTEN);
}

int TCPSocket::close()
{
    // Closing a socket that is not open does nothing, so the destructor may run after an explicit
    // close().
    if (m_descriptor < 0) {
        return -1;
    }
    const int descriptor = m_descriptor;
    ::shutdown(descriptor, SHUT_RDWR);
    // Out of the poll set while the number is still ours: once closed, another thread may open a
    // file under it.
    const SmartPtr<SocketObserver> observer = getObserver();
    if (observer) {
        observer->removeSocket(descriptor);
    }
    const int result = ::close(descriptor);
    // The fields are reset before the result is checked, so even after a failed close the number
    // is not used again; it may already belong to another file.
    m_descriptor = -1;
    m_interest = 0;
    m_events = 0;
    if (result != 0) {
        throw SocketCantCloseException();
    }
    return 0;
}

int TCPSocket::send(const unsigned char* bytes, unsigned int length)
{
    requireDescriptor();
    // MSG_NOSIGNAL: a peer that has gone reports EPIPE here instead of killing the process.
    const ssize_t sent = ::send(m_descriptor, bytes, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    // A return of 0 means nothing was taken for now and the caller should try again. The count can
    // also be smaller than the length, leaving the remainder to the caller.
    if (sent < 0) {
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
            return 0;
        }
        throw SocketSendFailedException();
    }
    return static_cast<int>(sent);
}

int TCPSocket::receive(unsigned char* bytes, unsigned int capacity)
{
    requireDescriptor();
    // A read of 0 bytes means the peer has closed its side, so having no data yet needs the
    // separate value -1. Unlike send, this waits for data if the socket is in blocking mode.
    const ssize_t received = ::read(m_descriptor, bytes, capacity);
    if (received < 0) {
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
            return -1;
        }
        throw SocketReceiveFailedException();
    }
    return static_cast<int>(received);
}

void TCPSocket::bind(unsigned int address, unsigned short port, bool reuse)
{
    requireDescriptor();
    // The option has to be set before bind to have an effect; it lets a restarted listener take a
    // port that old connections still hold in TIME_WAIT.
    if (reuse) {
        const int on = 1;
        if (::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) {
            throw SocketBindFailedException();
        }
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(address);
    local.sin_port = htons(port);
    if (::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
        throw SocketBindFailedException();
    }
}

unsigned int TCPSocket::getAddrInfo(const char* host, const char* service)
{
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE;
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    std::vector<AddressResolver::Address> found;
    // The result is a 32-bit IPv4 address, so the family is checked before the cast below,
    // whatever the installed resolver returned.
    if (AddressResolver::get().resolve(host, service, hints, found) != 0 || found.empty() ||
        found.front().family != AF_INET) {
        throw SocketGetAddrInfoFailedException();
    }
    return ntohl(reinterpret_cast<const sockaddr_in*>(&found.front().storage)->sin_addr.s_addr);
}

void TCPSocket::setNoDelay(bool flag)
{
    // Remembered before the descriptor check: without a descriptor the call throws, yet a later
    // connect by host name still applies the flag.
    m_noDelay = flag;
    requireDescriptor();
    const int value = flag ? 1 : 0;
    if (::setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value)) != 0) {
        throw SocketCantSetNoDelayException();
    }
}

void TCPSocket::setNonblock(bool flag)
{
    m_nonblock = flag;
    requireDescriptor();
    // The present flags are read first so that only O_NONBLOCK changes. If reading fails, the
    // check below throws before the computed value is written.
    const int flags = ::fcntl(m_descriptor, F_GETFL);
    const int wanted = flag ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (flags < 0 || ::fcntl(m_descriptor, F_SETFL, wanted) != 0) {
        throw SocketCantSetNonblockException();
    }
}

void TCPSocket::setWindowSize(int sendSize, int receiveSize)
{
    requireDescriptor();
    // The sizes are set one after the other, so if the second fails the first remains in force.
    if (::setsockopt(m_descriptor, SOL_SOCKET, SO_SNDBUF, &sendSize, sizeof(sendSize)) != 0 ||
        ::setsockopt(m_descriptor, SOL_SOCKET, SO_RCVBUF, &receiveSize, sizeof(receiveSize)) != 0) {
        throw SocketCantSetNoDelayException();
    }
}

int TCPSocket::getLastError()
{
    // errno belongs to the calling thread and a later library call can overwrite it, so read it
    // directly after the failure.
    return errno;
}

unsigned short TCPSocket::getLocalPort()
{
    // Useful after binding to port 0, where the system picks the port.
    requireDescriptor();
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    if (::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        throw SocketBindFailedException();
    }
    return ntohs(local.sin_port);
}

unsigned int TCPSocket::getPeerAddress()
{
    // Large enough for any family, since a connect by host name may have reached an IPv6 peer.
    // Such a peer, like a missing connection, gives 0 and no exception.
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    if (m_descriptor < 0 || ::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
        peer.ss_family != AF_INET) {
        return 0;
    }
    return ntohl(reinterpret_cast<const sockaddr_in*>(&peer)->sin_addr.s_addr);
}

bool TCPSocket::isSameAddress(const char* text, unsigned int address)
{
    if (text == nullptr || text[0] == '\0') {
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    std::vector<AddressResolver::Address> found;
    if (AddressResolver::get().resolve(text, nullptr, hints, found) != 0) {
        return false;
    }
    // A name can resolve to several addresses and a match with any of them counts.
    for (const AddressResolver::Address& entry : found) {
        if (entry.family == AF_INET &&
            ntohl(reinterpret_cast<const sockaddr_in*>(&entry.storage)->sin_addr.s_addr) == address) {
            return true;
        }
    }
    return false;
}

void TCPSocket::requireDescriptor() const
{
    if (m_descriptor < 0) {
        throw SocketNotCreatedException();
    }
}

void TCPSocket::registerWith(const SmartPtr<SocketObserver>& observer)
{
    // A null observer is allowed; the socket then works without being polled.
    setObserver(observer);
    if (observer) {
        observer->addSocket(this);
    }
}

void TCPSocket::selectEvents(unsigned int interest)
{
    // Set before the call below, because eventSelect reads the interest back from the socket.
    m_interest = interest;
    const SmartPtr<SocketObserver>& observer = getObserver();
    if (observer) {
        observer->eventSelect(this);
    }
}

} // namespace foundation
} // namespace tavol
