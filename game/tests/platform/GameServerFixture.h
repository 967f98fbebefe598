/*
 * Drives a NetworkManager login against a scripted peer by running frames until a condition holds.
 * A test calls logIn first, then uses serve to push server bytes and wait for their effect, or
 * sentAtLeast and sentAfterLogin to look at what the client sent. Both directions go through the
 * one peer, and every wait goes through runUntil.
 */
#pragma once

#include "../network/NetworkTestLog.h"

#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/SessionPorts.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The network session logged in to the scripted game server on 127.0.0.1, with the game log reaching
// the harness.
class GameServerFixture : public ::testing::Test {
protected:
    using FixedPlatform = testkit::FixedPlatform;
    using StartedLogin = testkit::StartedLogin;

    GameServerFixture() { m_pNetwork->initialize(); }
    ~GameServerFixture() override { m_pNetwork->terminate(); }

    bool runUntil(const std::function<bool()>& done) { return m_harness.runUntil(done, 100000); }

    // A failed ASSERT here returns from logIn only; the calling test keeps running unless it
    // checks for a fatal failure itself.
    void logIn()
    {
        ASSERT_TRUE(m_pNetwork->accountLogin("127.0.0.1", m_peer.port(), "A1", "S1"));
        ASSERT_TRUE(runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
        // Waits for the login's own procedure to arrive, because sentAfterLogin drops the first
        // entry as belonging to the login.
        ASSERT_TRUE(runUntil([&] { return !m_peer.receivedGameProcedures().empty(); }));
    }

    // The procedures the server received after the login's own.
    std::vector<std::string> sentAfterLogin() const
    {
        std::vector<std::string> procedures = m_peer.receivedGameProcedures();
        if (!procedures.empty()) {
            procedures.erase(procedures.begin());
        }
        return procedures;
    }

    bool sentAtLeast(std::size_t count)
    {
        return runUntil([&] { return sentAfterLogin().size() >= count; });
    }

    // Sends a procedure to the client and runs frames until `done` holds.
    bool serve(const std::string& bytes, const std::function<bool()>& done)
    {
        m_peer.sendGameProcedure(bytes);
        return runUntil(done);
    }

    // Members are built in this order: the harness before the log that takes it, and the ports
    // before the constructor body calls initialize. The destructor body calls terminate while all
    // of them still exist.
    engine::testing::Harness m_harness;
    NetworkTestLog m_log{m_harness};
    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<FixedPlatform>()};
    testkit::ScopedPort<jqv::LoginPort> m_login{std::make_unique<StartedLogin>()};
    testkit::ScriptedPeer m_peer;
    std::shared_ptr<jqv::NetworkManager> m_pNetwork = jqv::NetworkManager::getInstance();
};
