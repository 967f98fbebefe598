#pragma once

#include "testing/login/world/GameAnswers.h"

#include <atomic>
#include <cstdint>

namespace testkit {

// The world going down under the player: the game server drops the client's connection when it has
// received one procedure a given number of times, as a server that stops may at any moment.
class ConnectionDrop : public GameAnswers {
public:
    ConnectionDrop(std::uint32_t procedureId, int count) : m_procedureId(procedureId), m_count(count) {}

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

private:
    const std::uint32_t m_procedureId;
    const int m_count;
    std::atomic<int> m_received{0};
};

} // namespace testkit
