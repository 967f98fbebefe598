#pragma once

#include "corelib/object/SmartPtr.h"

#include <memory>

namespace tavol {
namespace foundation {

class SocketObserver;

// A socket of the core library. Nothing blocks: readiness arrives as event bits that the
// observer sets, and the users try a read or a write when a bit allows it.
class ISocket {
public:
    static constexpr unsigned int EVENT_LISTEN = 0x01;
    static constexpr unsigned int EVENT_CONNECTED = 0x02;
    static constexpr unsigned int EVENT_READ = 0x04;
    static constexpr unsigned int EVENT_WRITE = 0x08;
    static constexpr unsigned int EVENT_CLOSED = 0x10;
    static constexpr unsigned int EVENT_ERRORED = 0x20;

    ISocket();
    virtual ~ISocket();

    virtual void create(const SmartPtr<SocketObserver>& observer) = 0;
    virtual void create(const SmartPtr<SocketObserver>& observer, int family, int type, int protocol) = 0;
    virtual void createFromAccept(const SmartPtr<SocketObserver>& observer, int descriptor) = 0;
    // A new socket for a waiting peer, or null when none waits.
    virtual std::unique_ptr<ISocket> accept(unsigned int& address, unsigned short& port) = 0;
    virtual void connect(unsigned int address, unsigned short port) = 0;
    virtual void connect(const char* host, const char* service) = 0;
    virtual void disconnect() = 0;
    virtual void listen() = 0;
    virtual int close() = 0;
    virtual int send(const unsigned char* bytes, unsigned int length) = 0;
    virtual int receive(unsigned char* bytes, unsigned int capacity) = 0;
    virtual void bind(unsigned int address, unsigned short port, bool reuse) = 0;
    virtual unsigned int getAddrInfo(const char* host, const char* service) = 0;
    virtual void setNoDelay(bool flag) = 0;
    virtual void setNonblock(bool flag) = 0;
    virtual void setWindowSize(int sendSize, int receiveSize) = 0;
    virtual int getLastError() = 0;
    // The local port the socket is bound to; what port 0 turned into.
    virtual unsigned short getLocalPort() = 0;
    // The connected peer's IPv4 address in host order; 0 when there is none.
    virtual unsigned int getPeerAddress() = 0;
    virtual bool isConnented() = 0;
    virtual bool isAccepted() = 0;
    virtual bool isWrite() = 0;
    virtual bool isRead() = 0;
    virtual bool isClosed() = 0;
    virtual bool isErrored() = 0;

    // The observer's side of a socket.
    virtual int getDescriptor() const = 0;
    virtual int getPollDescriptor() const = 0;
    virtual void setPollDescriptor(int descriptor) = 0;
    virtual unsigned int getInterest() const = 0;
    virtual void addEvents(unsigned int events) = 0;
    virtual unsigned int getEvents() const = 0;

    const SmartPtr<SocketObserver>& getObserver() const;
    void setObserver(const SmartPtr<SocketObserver>& observer);

private:
    SmartPtr<SocketObserver> m_pObserver;
};

} // namespace foundation
} // namespace tavol
