#pragma once

#include "corelib/net/ISocket.h"

namespace tavol {
namespace foundation {

// A non-blocking TCP socket over POSIX sockets, registered with a socket observer.
class TCPSocket : public ISocket {
public:
    TCPSocket();
    ~TCPSocket() override;

    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    void create(const SmartPtr<SocketObserver>& observer) override;
    void create(const SmartPtr<SocketObserver>& observer, int family, int type, int protocol) override;
    void createFromAccept(const SmartPtr<SocketObserver>& observer, int descriptor) override;
    std::unique_ptr<ISocket> accept(unsigned int& address, unsigned short& port) override;
    void connect(unsigned int address, unsigned short port) override;
    void connect(const char* host, const char* service) override;
    void disconnect() override;
    void listen() override;
    int close() override;
    int send(const unsigned char* bytes, unsigned int length) override;
    int receive(unsigned char* bytes, unsigned int capacity) override;
    void bind(unsigned int address, unsigned short port, bool reuse) override;
    unsigned int getAddrInfo(const char* host, const char* service) override;
    void setNoDelay(bool flag) override;
    void setNonblock(bool flag) override;
    void setWindowSize(int sendSize, int receiveSize) override;
    int getLastError() override;
    unsigned short getLocalPort() override;
    unsigned int getPeerAddress() override;
    bool isConnented() override { return (m_events & EVENT_CONNECTED) != 0; }
    bool isAccepted() override { return true; }
    bool isWrite() override { return (m_events & EVENT_WRITE) != 0; }
    bool isRead() override { return (m_events & EVENT_READ) != 0; }
    bool isClosed() override { return (m_events & EVENT_CLOSED) != 0; }
    bool isErrored() override { return (m_events & EVENT_ERRORED) != 0; }

    int getDescriptor() const override { return m_descriptor; }
    int getPollDescriptor() const override { return m_pollDescriptor; }
    void setPollDescriptor(int descriptor) override { m_pollDescriptor = descriptor; }
    unsigned int getInterest() const override { return m_interest; }
    void addEvents(unsigned int events) override { m_events |= events; }
    unsigned int getEvents() const override { return m_events; }

    bool isNoDelay() const { return m_noDelay; }
    bool isNonblock() const { return m_nonblock; }

    // Whether the host, a name or a dotted address, resolves to the host-order IPv4 address. The name
    // goes through the installed address resolver and may block while it is looked up.
    static bool isSameAddress(const char* text, unsigned int address);

private:
    void requireDescriptor() const;
    void registerWith(const SmartPtr<SocketObserver>& observer);
    void selectEvents(unsigned int interest);
    void startConnect(const void* address, unsigned int length);

    int m_descriptor = -1;
    int m_pollDescriptor = -1;
    unsigned int m_interest = 0;
    unsigned int m_events = 0;
    bool m_noDelay = false;
    bool m_nonblock = false;
};

} // namespace foundation
} // namespace tavol
