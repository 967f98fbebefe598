/*
 * Runs a network service inside a test engine that the test's own thread pumps. Construction
 * registers the configuration, adds the service and pumps until it executes; connect then hands
 * out clients whose events land in the shared counts. The wait helpers go through pumpUntil, which
 * runs one engine update before each check.
 */
#include "LoopbackFixture.h"

#include "corelib/net/TCPSocket.h"
#include "testing/time/WaitUntil.h"

namespace nettest {

LoopbackFixture::LoopbackFixture(const ConfigValues& values)
{
    // Must come before the service starts: a service that finds no DefaultConfig creates one with
    // its own values.
    registerDefaultConfig(values);
    m_pService = tavol::AsyncTask::make<tavol::NetworkService>(10, 0, 1000);
    m_engine.engine().add(NETWORK_SERVICE_TASK_ID, tavol::SmartPtr<tavol::Task>(m_pService), 16);
    pumpUntil([&] { return m_pService->getTaskState() == tavol::Task::STATE_EXECUTING; });
}

LoopbackFixture::~LoopbackFixture()
{
    m_pService = nullptr;
}

tavol::SmartPtr<tavol::Client> LoopbackFixture::connect(uint16_t port)
{
    tavol::SmartPtr<tavol::Client> client = m_pService->connect("127.0.0.1", port, 10, nullptr);
    client->setEventListener(std::make_unique<CountingEventListener>(m_counts));
    client->setSocket(std::make_unique<tavol::foundation::TCPSocket>());
    return client;
}

bool LoopbackFixture::pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    return testkit::waitUntil(
        [&] {
            m_engine.engine().update(10);
            return condition();
        },
        deadline);
}

bool LoopbackFixture::pumpUntilState(tavol::Connection& connection, int stateId)
{
    return pumpUntil([&] { return connection.getStateMachine().getCurrentState()->getStateId() == stateId; });
}

bool LoopbackFixture::pumpUntilEnded(tavol::Connection& connection)
{
    // Copied up front so that the polling looks the connection up by id and does not read the
    // connection object again while it is ending.
    const int id = connection.getId();
    return pumpUntil([&] { return !m_pService->search(id); });
}

} // namespace nettest
