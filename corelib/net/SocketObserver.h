#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/task/Task.h"

#include <sys/epoll.h>

namespace tavol {
namespace foundation {

class ISocket;

// Polls every registered socket with epoll, each on an epoll instance of its own and never
// waiting, and records what it saw as event bits on the socket. The sockets are not owned.
class SocketObserver : public Task {
public:
    static constexpr int MAX_EVENTS = 2048;
    static constexpr int MAX_DESCRIPTOR = 10240;

    SocketObserver();

    void addSocket(ISocket* socket);
    void eventSelect(ISocket* socket);
    void removeSocket(int descriptor);
    ISocket* getSocket(int descriptor);
    void clear();
    void checkEvent();
    unsigned int getSocketCount() const { return static_cast<unsigned int>(m_sockets.size()); }

    void onPreStart() override;
    int onStart() override;
    int onExecute() override;
    int onEnd() override;
    void onHandleMessage(const SmartPtr<Message>& message) override;

protected:
    ~SocketObserver() override; // NOLINT(bugprone-exception-escape): see the definition

private:
    void poll(ISocket* socket);

    tavol::map<int, ISocket*> m_sockets;
    epoll_event m_events[MAX_EVENTS];
};

} // namespace foundation
} // namespace tavol
