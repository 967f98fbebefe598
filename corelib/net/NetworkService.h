#pragma once

#include "corelib/net/ChannelFactory.h"
#include "corelib/net/Client.h"
#include "corelib/net/Listener.h"
#include "corelib/net/SocketObserver.h"
#include "corelib/task/AsyncTask.h"
#include "corelib/task/Scheduler.h"

#include <cstddef>
#include <memory>

namespace tavol {

// Scheduler and AsyncTask each bring a MemObject base; the class routes its own allocation,
// so the unreachable second base does no harm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winaccessible-base"

// The network engine room: a task of the engine with a thread of its own, the network thread,
// which runs the service's own scheduler (the socket observer, every connection) once per
// period. The engine's thread delivers the connections' messages in the service's step, so
// every contract receiver runs there.
class NetworkService : public Scheduler, public AsyncTask {
public:
    static constexpr int TASK_ID_SOCKET_OBSERVER = 10;
    static constexpr int TASK_ID_OVERLAY_MANAGER = 20;

    // Both bases allocate through the size classes; this picks one route for the whole object.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    // A client with the System contract bound, connecting once its socket is installed.
    SmartPtr<Client> connect(const tavol::string& host, unsigned short port, unsigned int interval,
                             std::unique_ptr<ChannelFactory> factory);
    // A listener asked to listen; it starts once its owner has installed the socket and the
    // connection factory. Without a host it listens on any address.
    SmartPtr<Listener> listen(const tavol::string& host, unsigned short port, unsigned int interval);
    SmartPtr<Listener> listen(unsigned short port, unsigned int interval);
    SmartPtr<foundation::SocketObserver> getSocketObserver();

    // Delivers the messages waiting in the connections' inboxes.
    void update(unsigned long long time) override;

    int onStart() override;
    int onExecute() override;
    int onEnd() override;
    void onHandleMessage(const SmartPtr<Message>& message) override;
    void onSync() override;
    bool onCreate() override;
    bool onRun() override;
    void onDestroy() override;

protected:
    // Made by AsyncTask::make.
    NetworkService(long long period, int priority, unsigned int capacity);
    ~NetworkService() override;

private:
    bool ensureDefaultConfig(bool& failed);
    bool hasNetworkThread() const;
    // Listeners generate ids on the network thread while the owner's thread connects.
    void addWithNewId(const SmartPtr<Task>& task, unsigned int interval);
};

#pragma GCC diagnostic pop

} // namespace tavol
