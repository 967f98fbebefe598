#pragma once

#include "LoopbackFixture.h"

#include "corelib/net/ConnectionFactory.h"
#include "corelib/net/Listener.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace nettest {

// Counts what a listener reports; the events arrive on the network thread.
class ListenerEventCounter : public tavol::NetworkEventListener {
public:
    struct Counts {
        std::atomic<int> listened{0};
        std::atomic<int> accepted{0};
        std::atomic<int> closedListener{0};
    };

    explicit ListenerEventCounter(std::shared_ptr<Counts> counts) : m_counts(std::move(counts)) {}

    void listened(tavol::Listener*) override { ++m_counts->listened; }
    void accepted(tavol::Listener*) override { ++m_counts->accepted; }
    void closed(tavol::Listener*) override { ++m_counts->closedListener; }

private:
    std::shared_ptr<Counts> m_counts;
};

// Keeps every connection the listener accepted, in the order of acceptance.
class KeepingConnectionFactory : public tavol::ConnectionFactory {
public:
    struct Accepted {
        // Guards connections.
        std::mutex mutex;
        std::vector<tavol::SmartPtr<tavol::Connection>> connections;
    };

    explicit KeepingConnectionFactory(std::shared_ptr<Accepted> accepted) : m_accepted(std::move(accepted)) {}

    void createCallback(tavol::Listener*, tavol::Connection* connection) override
    {
        std::lock_guard<std::mutex> lock(m_accepted->mutex);
        m_accepted->connections.push_back(tavol::SmartPtr<tavol::Connection>(connection));
    }

private:
    std::shared_ptr<Accepted> m_accepted;
};

// A listener of the fixture's own network service on 127.0.0.1, port 0: the second peer of the
// client tests, in the same process.
class InProcessListener {
public:
    explicit InProcessListener(LoopbackFixture& fixture);
    // Lets the accepted connections go: each keeps the listener, which keeps this list.
    ~InProcessListener();

    InProcessListener(const InProcessListener&) = delete;
    InProcessListener& operator=(const InProcessListener&) = delete;

    // Pumps until the listener listens and its port is known.
    bool start();
    uint16_t port() const { return m_pListener->getPort(); }
    tavol::Listener& listener() { return *m_pListener; }
    ListenerEventCounter::Counts& counts() { return *m_counts; }
    size_t acceptedCount();
    tavol::SmartPtr<tavol::Connection> accepted(size_t index);
    bool pumpUntilListenerState(int stateId);

private:
    LoopbackFixture& m_fixture;
    tavol::SmartPtr<tavol::Listener> m_pListener;
    std::shared_ptr<ListenerEventCounter::Counts> m_counts = std::make_shared<ListenerEventCounter::Counts>();
    std::shared_ptr<KeepingConnectionFactory::Accepted> m_accepted =
        std::make_shared<KeepingConnectionFactory::Accepted>();
};

} // namespace nettest
