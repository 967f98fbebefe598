#pragma once

#include "NetTestSupport.h"

#include "corelib/net/Client.h"
#include "corelib/net/NetworkEventListener.h"
#include "corelib/net/NetworkService.h"
#include "testing/peer/ScriptedPeer.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace nettest {

// Counts the events a connection reports; they arrive on the network thread.
class CountingEventListener : public tavol::NetworkEventListener {
public:
    struct Counts {
        std::atomic<int> opened{0};
        std::atomic<int> closed{0};
        std::atomic<int> terminated{0};
        std::atomic<int> exceptionConnecting{0};
        std::atomic<int> exceptionReceiving{0};
        std::atomic<int> exceptionSocket{0};
    };

    explicit CountingEventListener(std::shared_ptr<Counts> counts) : m_counts(std::move(counts)) {}

    void opened(tavol::Connection*) override { ++m_counts->opened; }
    void closed(tavol::Connection*) override { ++m_counts->closed; }
    void terminated(tavol::Connection*) override { ++m_counts->terminated; }
    void exceptionConnecting(tavol::Connection*) override { ++m_counts->exceptionConnecting; }
    void exceptionReceiving(tavol::Connection*) override { ++m_counts->exceptionReceiving; }
    void exceptionSocket(tavol::Connection*) override { ++m_counts->exceptionSocket; }

private:
    std::shared_ptr<Counts> m_counts;
};

// The engine pumped on the test's thread (the "main thread") with a network service whose
// thread runs the connections, as the game sets them up.
class LoopbackFixture {
public:
    static constexpr int NETWORK_SERVICE_TASK_ID = 1000;

    explicit LoopbackFixture(const ConfigValues& values);
    ~LoopbackFixture();

    tavol::SmartPtr<tavol::Client> connect(uint16_t port);
    // Pumps the engine until the condition holds; the deadline is generous on purpose.
    bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = kDeadline);
    bool pumpUntilState(tavol::Connection& connection, int stateId);
    bool pumpUntilEnded(tavol::Connection& connection);

    tavol::testing::EngineFixture& engine() { return m_engine; }
    tavol::NetworkService& service() { return *m_pService; }
    CountingEventListener::Counts& counts() { return *m_counts; }

    static constexpr std::chrono::milliseconds kDeadline{15000};

private:
    tavol::testing::EngineFixture m_engine;
    tavol::SmartPtr<tavol::NetworkService> m_pService;
    std::shared_ptr<CountingEventListener::Counts> m_counts =
        std::make_shared<CountingEventListener::Counts>();
};

} // namespace nettest
