#pragma once

#include "base/time/GameTimer.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/DispatchMarks.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testkit {

// The client's game-server session against a scripted game server on 127.0.0.1 (port 0), driven by
// the harness's frames: the publisher account and a begun game installed as the platform and login
// ports, the network started (or started at `login()`) and the server clock set. After `login()` the
// requests the client sends are read back by procedure id, and the server's messages are delivered and
// pumped through.
class LoggedInGame {
public:
    static constexpr int kServerTime = 1700000000;

    // When the network starts: with the kit, or at `login()` for a test that works offline first.
    enum class NetworkStart { kWithKit, kAtLogin };

    explicit LoggedInGame(engine::testing::Harness& harness, const ScriptedPeer::Options& options = {})
        : LoggedInGame(harness, std::make_unique<StartedLogin>(), options)
    {
    }

    LoggedInGame(engine::testing::Harness& harness, NetworkStart start)
        : LoggedInGame(harness, std::make_unique<StartedLogin>(), {}, start)
    {
    }

    // With the test's own login port, for a test that reads what the session asked of the login flow.
    LoggedInGame(engine::testing::Harness& harness, std::unique_ptr<jqv::LoginPort> pLogin,
                 const ScriptedPeer::Options& options = {}, NetworkStart start = NetworkStart::kWithKit)
        : m_harness(harness), m_login(std::move(pLogin)), m_pOwnPeer(std::make_unique<ScriptedPeer>(options)),
          m_peer(*m_pOwnPeer), m_start(start)
    {
        begin();
    }

    // Against a game server the test keeps, one that scripts more than the login (a login world's).
    LoggedInGame(engine::testing::Harness& harness, ScriptedPeer& peer)
        : m_harness(harness), m_login(std::make_unique<StartedLogin>()), m_peer(peer),
          m_start(NetworkStart::kWithKit)
    {
        begin();
    }

    ~LoggedInGame()
    {
        m_pNetwork->terminate();
        jqv::GameTimer::terminate();
    }

    LoggedInGame(const LoggedInGame&) = delete;
    LoggedInGame& operator=(const LoggedInGame&) = delete;

    // Logs in to the scripted server and pumps until the session stands and the login request arrived.
    void login()
    {
        if (m_start == NetworkStart::kAtLogin) {
            ASSERT_TRUE(m_pNetwork->initialize());
        }
        ASSERT_TRUE(m_pNetwork->accountLogin("127.0.0.1", m_peer.port(), "A1", "S1"));
        ASSERT_TRUE(m_harness.runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
        ASSERT_TRUE(m_harness.runUntil([this] { return !m_peer.receivedGameProcedures().empty(); }));
    }

    // The requests of the procedure id the client sent, in order, ready to be read.
    std::vector<GameProcedureReader> sent(std::uint32_t procedureId) const
    {
        const std::vector<std::string> requests = sentBytes(procedureId);
        return {requests.begin(), requests.end()};
    }

    // The same requests as the bytes on the wire.
    std::vector<std::string> sentBytes(std::uint32_t procedureId) const
    {
        return m_peer.receivedGameProcedures(procedureId);
    }

    // Every request the client sent after the login's own, in order; the session's answers to pings
    // are left out.
    std::vector<std::string> sentAfterLogin() const
    {
        std::vector<std::string> requests = m_peer.receivedGameProcedures();
        if (!requests.empty()) {
            requests.erase(requests.begin());
        }
        requests.erase(std::remove_if(requests.begin(), requests.end(),
                                      [](const std::string& request) {
                                          return GameProcedureReader(request).procedureId() ==
                                                 DispatchMarks::kPingResponse;
                                      }),
                       requests.end());
        return requests;
    }

    // Pumps frames until `count` requests of the id arrived; false when they did not within `maxFrames`.
    bool awaitSent(std::uint32_t procedureId, std::size_t count, int maxFrames = kMaxFrames)
    {
        return m_harness.runUntil([&] { return sentBytes(procedureId).size() >= count; }, maxFrames);
    }

    // Pumps frames until `count` requests of any id followed the login's; false when they did not.
    bool awaitSentAfterLogin(std::size_t count)
    {
        return m_harness.runUntil([&] { return sentAfterLogin().size() >= count; }, kMaxFrames);
    }

    // Sends a server message (a procedure in the protocol's binary form) to the client and pumps
    // frames until `handled` holds; false when it never does.
    bool deliver(const std::string& procedure, const std::function<bool()>& handled)
    {
        m_peer.sendGameProcedure(procedure);
        return m_harness.runUntil(handled, kMaxFrames);
    }

    // Pumps frames until the client has dispatched every message the server has sent so far: a ping
    // sent behind them is answered only once the messages before it have been read. False when the
    // answer never comes.
    bool awaitDispatch()
    {
        const int mark = m_marks.send();
        return m_harness.runUntil([&] { return m_marks.answered(mark); }, kMaxFrames);
    }

    // Sends a server message and pumps frames until the client has dispatched it.
    bool deliverAndAwaitDispatch(const std::string& procedure)
    {
        m_peer.sendGameProcedure(procedure);
        return awaitDispatch();
    }

    ScriptedPeer& peer() { return m_peer; }
    const ScriptedPeer& peer() const { return m_peer; }
    jqv::NetworkManager& network() const { return *m_pNetwork; }
    jqv::LoginPort& loginPort() const { return *m_login; }

private:
    static constexpr int kMaxFrames = 100000;

    void begin()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kServerTime, 0);
        if (m_start == NetworkStart::kWithKit) {
            EXPECT_TRUE(m_pNetwork->initialize());
        }
    }

    engine::testing::Harness& m_harness;
    ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<FixedPlatform>()};
    ScopedPort<jqv::LoginPort> m_login;
    std::unique_ptr<ScriptedPeer> m_pOwnPeer;
    ScriptedPeer& m_peer;
    std::shared_ptr<jqv::NetworkManager> m_pNetwork = jqv::NetworkManager::getInstance();
    NetworkStart m_start;
    DispatchMarks m_marks{m_peer};
};

} // namespace testkit
