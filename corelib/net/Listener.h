#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/Containers.h"
#include "corelib/net/ConnectionFactory.h"
#include "corelib/net/ISocket.h"
#include "corelib/net/NetworkEventListener.h"
#include "corelib/net/StateMachine.h"
#include "corelib/object/StringSymbol.h"
#include "corelib/task/Task.h"

#include <atomic>
#include <memory>

namespace tavol {

class Config;
class Connection;

// The server side of the network library: a task of the network service that listens on an
// address and port, accepts one waiting peer per step as a connection with the server side of
// the System contract, and keeps the ids of the connections it accepted.
class Listener : public Task {
public:
    Listener();

    // The owner installs these after creating the listener, on its own thread; the network
    // thread takes them over when the listener starts, which waits for the socket and the factory.
    void setSocket(std::unique_ptr<foundation::ISocket> socket);
    void setConnectionFactory(std::unique_ptr<ConnectionFactory> factory);
    void setEventListener(std::unique_ptr<NetworkEventListener> listener);

    // True at once when already listening; otherwise stores the address (null: any) and port.
    bool startListen(const char* address, unsigned short port);
    // Each returns whether the listener was already listening (or was listening, for the ends).
    bool startListen();
    bool close();
    bool terminate();
    bool isListening() const;

    void addConnection(const SmartPtr<Connection>& connection);
    bool removeConnection(int id);
    bool removeConnection(const SmartPtr<Connection>& connection);
    // Only drops the id from the set: for a connection that is already out of the scheduler.
    void forgetConnection(int id);
    void clearConnection();
    void terminateAllConnections();
    // A closed accepted connection rests in its idle state and never ends by itself.
    void endIdleConnections();
    // The closing states' step: once no accepted connection is left, closes the socket, tells
    // the event listener and requests idle.
    void closeWhenDrained();

    void onPreStart() override;
    int onStart() override;
    int onExecute() override;
    int onEnd() override;
    void onHandleMessage(const SmartPtr<Message>& message) override;

    // Used by the states.
    void requestState(State<Listener>* state) { m_pStateMachine->changeState(state); }
    StateMachine<Listener>& getStateMachine() { return *m_pStateMachine; }
    foundation::ISocket* getSocket() const { return m_pSocket.get(); }
    ConnectionFactory* getConnectionFactory() const { return m_pConnectionFactory.get(); }
    NetworkEventListener& getEventListener() { return *m_pEventListener; }
    const tavol::string& getAddress() const { return m_address; }
    // After listening on port 0, the port the system chose.
    unsigned short getPort() const { return m_port.load(); }
    void setPort(unsigned short port) { m_port.store(port); }
    SmartPtr<Config> findConfig() const;
    bool hasConnections() const;
    unsigned int getConnectionCount() const;
    unsigned int countAcceptAttempt() { return ++m_acceptCount; }
    unsigned int getAcceptCount() const { return m_acceptCount; }

protected:
    ~Listener() override;

private:
    bool takeInstalledParts();
    tavol::vector<int> connectionIds() const;

    std::unique_ptr<StateMachine<Listener>> m_pStateMachine;
    std::unique_ptr<foundation::ISocket> m_pSocket;
    // Guards m_connections, touched by the network thread and read by the owner's.
    mutable foundation::Mutex m_connectionsMutex;
    tavol::set<int> m_connections;
    std::unique_ptr<ConnectionFactory> m_pConnectionFactory;
    std::unique_ptr<NetworkEventListener> m_pEventListener;
    tavol::string m_address;
    std::atomic<unsigned short> m_port{0};
    StringSymbol m_configName;
    unsigned int m_acceptCount = 0;

    // Guards the installed parts below until the network thread takes them.
    foundation::Mutex m_installMutex;
    std::unique_ptr<foundation::ISocket> m_pInstalledSocket;
    std::unique_ptr<ConnectionFactory> m_pInstalledFactory;
    std::unique_ptr<NetworkEventListener> m_pInstalledEventListener;
};

} // namespace tavol
