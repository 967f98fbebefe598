#pragma once

#include "PeerProcedures.h"

#include "base/time/GameTimer.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/SessionPorts.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The game-server connection to a scripted peer on loopback, on the harness given, with the server
// clock started; what the client sends after the login is read back by procedure.
class GameServerFixture {
public:
    explicit GameServerFixture(engine::testing::Harness& harness) : m_harness(harness)
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(1700000000, 0);
        m_pNetwork->initialize();
    }

    ~GameServerFixture()
    {
        m_pNetwork->terminate();
        jqv::GameTimer::terminate();
    }

    void logIn()
    {
        ASSERT_TRUE(m_pNetwork->accountLogin("127.0.0.1", m_peer.port(), "A1", "S1"));
        ASSERT_TRUE(m_harness.runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
        ASSERT_TRUE(m_harness.runUntil([this] { return !m_peer.receivedGameProcedures().empty(); }));
    }

    // The procedures of one id the peer received, in order.
    std::vector<testkit::GameProcedureReader> received(std::uint32_t procedureId) const
    {
        return peerprocedures::received(m_peer, procedureId);
    }

    // Runs frames until `count` procedures of the id arrived; false when they did not.
    bool waitFor(std::uint32_t procedureId, std::size_t count)
    {
        return peerprocedures::waitFor(m_harness, m_peer, procedureId, count, 2000);
    }

    testkit::ScriptedPeer& peer() { return m_peer; }

private:
    using FixedPlatform = testkit::FixedPlatform;
    using StartedLogin = testkit::StartedLogin;

    engine::testing::Harness& m_harness;
    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<FixedPlatform>()};
    testkit::ScopedPort<jqv::LoginPort> m_login{std::make_unique<StartedLogin>()};
    testkit::ScriptedPeer m_peer;
    std::shared_ptr<jqv::NetworkManager> m_pNetwork = jqv::NetworkManager::getInstance();
};
