#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/memory/Containers.h"
#include "corelib/net/ChannelFactory.h"
#include "corelib/net/Contract.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/net/NetworkEventListener.h"
#include "corelib/net/RoundTripStatistics.h"
#include "corelib/net/StateMachine.h"
#include "corelib/net/Transporter.h"
#include "corelib/object/StringSymbol.h"
#include "corelib/task/Regulator.h"
#include "corelib/task/Task.h"

#include <atomic>
#include <memory>

namespace tavol {

class Config;
class Listener;

// One TCP stream with everything that speaks over it: a task of the network service that owns
// the socket through its transporter, the serializer and transporter channels, the contracts
// bound by name, and the state machine that connects, waits for the peer's preparation, keeps
// the stream alive and closes it.
class Connection : public Task, public IChannelOwner {
public:
    // The closing states give queued units this long to reach the socket before it closes.
    static constexpr unsigned long long CLOSE_FLUSH_TIME = 1000;

    // A client connection; a null factory means the default one.
    explicit Connection(std::unique_ptr<ChannelFactory> factory);
    // A connection accepted by the listener; it keeps the listener until it has left it.
    Connection(std::unique_ptr<ChannelFactory> factory, Listener& listener, unsigned int address,
               unsigned short port);

    void onPreStart() override;
    int onStart() override;
    int onExecute() override;
    int onEnd() override;
    void onHandleMessage(const SmartPtr<Message>& message) override;

    // Sending thread: the unit goes through the serializer and is queued for the network thread.
    void sendData(TransactionData* unit);
    bool dispatchSendDataMessage(TransactionData* unit) override;

    // The connection owns the contract; false, deleting it, when the name is already bound.
    bool addContract(const StringSymbol& name, std::unique_ptr<Contract> contract);
    Contract* getContract(const StringSymbol& name);
    Contract* searchContract(unsigned int contractId) override;

    Buffer& getSendWorkBuffer() { return m_sendWorkBuffer; }
    bool isEstablished() const;
    // In the closing state, or asked to enter it: any thread.
    bool isClosing() const;
    // Only while established: tells the peer with the System terminate, then closes.
    void close();
    void terminate();
    SmartPtr<Task> getListener();

    // The owner installs the socket after creating the connection, on its own thread; the
    // network thread takes it over when the connection starts. The event listener is set
    // before the first state change; a default listener logs until then.
    void setSocket(std::unique_ptr<foundation::ISocket> socket);
    void setEventListener(std::unique_ptr<NetworkEventListener> listener);
    NetworkEventListener& getEventListener() { return *m_pEventListener; }

    // Used by the states.
    void socketProcessing();
    bool isTimeoutCommunication();
    void requestState(State<Connection>* state) { m_pStateMachine->changeState(state); }
    StateMachine<Connection>& getStateMachine() { return *m_pStateMachine; }
    Transporter& getTransporter() { return *m_pTransporter; }
    Channel& getSerializer() { return *m_pSerializer; }
    Regulator* getConnectRegulator() { return m_pConnectRegulator.get(); }
    Regulator* getPingRegulator() { return m_pPingRegulator.get(); }
    void restartConnectRegulator();
    void restartPingRegulator();
    enum class SocketClosing { Flushing, Closed, Failed };
    // The closing states flush while there is queued data, a live socket and time left, then close the
    // socket.
    void beginClosingFlush();
    SocketClosing closeSocketAfterFlush();
    unsigned int getConfigValue(const StringSymbol& key) const;

    RoundTripStatistics& getRoundTripStatistics() { return m_roundTripStatistics; }
    const tavol::string& getHost() const { return m_host; }
    unsigned short getPort() const { return m_port; }
    // The peer's IPv4 address in host order: given when accepted, recorded when a client connects.
    unsigned int getAddress() const { return m_address.load(); }
    // Network thread: the client's connect has reached its peer.
    void recordPeerAddress(unsigned int address) { m_address.store(address); }
    int getListenerId() const { return m_listenerId; }
    bool isAccepted() const { return m_listenerId != Task::INVALID_ID; }
    unsigned int getQueuedEstimate() const { return m_queuedEstimate.load(); }

    int getChannelOwnerId() const override { return getId(); }
    SmartPtr<Config> findConfig() const override;
    unsigned long long getCurrentTime() const override;
    bool postMessage(const SmartPtr<Message>& message) override;

    const StringSymbol PING_INTERVAL;
    const StringSymbol CONNECT_TIMEOUT;
    const StringSymbol ALLOWED_NO_COMMUNICATION_TIME;
    const StringSymbol SEND_WORK_BUFFER_SIZE;
    const StringSymbol SEND_BUFFER_SIZE;
    const StringSymbol RECV_BUFFER_SIZE;
    const StringSymbol SEND_WINDOW_SIZE;
    const StringSymbol RECV_WINDOW_SIZE;

protected:
    ~Connection() override;

    void setPeer(const tavol::string& host, unsigned short port);

private:
    bool isClosingFlushDue();
    void handleSendMessage(const SmartPtr<Message>& message);
    void handleReceivedMessage(const SmartPtr<Message>& message);
    void sendTerminateToPeer();
    bool takeInstalledSocket();

    tavol::string m_host;
    // Written on the network thread, read on the owner's.
    std::atomic<unsigned int> m_address{0};
    unsigned short m_port = 0;
    StringSymbol m_configName;
    int m_listenerId = Task::INVALID_ID;
    // Until the connection has left the listener's set, at its end or else at its destruction.
    SmartPtr<Listener> m_pListener;
    std::unique_ptr<ChannelFactory> m_pChannelFactory;
    std::unique_ptr<Channel> m_pSerializer;
    std::unique_ptr<Transporter> m_pTransporter;
    // Guards m_pInstalledSocket until the network thread takes it.
    foundation::Mutex m_installMutex;
    std::unique_ptr<foundation::ISocket> m_pInstalledSocket;
    tavol::map<StringSymbol, std::unique_ptr<Contract>> m_contracts;
    std::unique_ptr<Regulator> m_pConnectRegulator;
    std::unique_ptr<Regulator> m_pPingRegulator;
    std::unique_ptr<NetworkEventListener> m_pEventListener;
    RoundTripStatistics m_roundTripStatistics;
    Buffer m_sendWorkBuffer;
    std::atomic<unsigned int> m_queuedEstimate{0};
    unsigned long long m_closingFlushDeadline = 0;
    std::unique_ptr<StateMachine<Connection>> m_pStateMachine;
};

} // namespace tavol
