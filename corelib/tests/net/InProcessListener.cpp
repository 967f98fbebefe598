/*
 * Sets up a listener on the fixture's network service that counts its events and keeps its
 * accepted connections for a test to inspect. The event counter and the factory go in before the
 * socket, so both are ready when listening begins.
 */
#include "InProcessListener.h"

#include "corelib/net/TCPSocket.h"

namespace nettest {

InProcessListener::InProcessListener(LoopbackFixture& fixture) : m_fixture(fixture)
{
    m_pListener = m_fixture.service().listen("127.0.0.1", 0, 10);
    m_pListener->setEventListener(std::make_unique<ListenerEventCounter>(m_counts));
    m_pListener->setConnectionFactory(std::make_unique<KeepingConnectionFactory>(m_accepted));
    m_pListener->setSocket(std::make_unique<tavol::foundation::TCPSocket>());
}

InProcessListener::~InProcessListener()
{
    std::lock_guard<std::mutex> lock(m_accepted->mutex);
    m_accepted->connections.clear();
}

bool InProcessListener::start()
{
    // The listener asked for port 0, so the test also waits for the real port.
    return m_fixture.pumpUntil([&] { return m_pListener->isListening() && m_pListener->getPort() != 0; });
}

size_t InProcessListener::acceptedCount()
{
    std::lock_guard<std::mutex> lock(m_accepted->mutex);
    return m_accepted->connections.size();
}

tavol::SmartPtr<tavol::Connection> InProcessListener::accepted(size_t index)
{
    std::lock_guard<std::mutex> lock(m_accepted->mutex);
    // An index past the end throws, so wait for the acceptance first.
    return m_accepted->connections.at(index);
}

bool InProcessListener::pumpUntilListenerState(int stateId)
{
    return m_fixture.pumpUntil(
        [&] { return m_pListener->getStateMachine().getCurrentState()->getStateId() == stateId; });
}

} // namespace nettest
