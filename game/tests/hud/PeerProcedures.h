#pragma once

#include "engine/testing/Harness.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the client sent a scripted game server, read back by procedure.
namespace peerprocedures {

// The procedures of one id the peer received, in order.
inline std::vector<testkit::GameProcedureReader> received(const testkit::ScriptedPeer& peer,
                                                          std::uint32_t procedureId)
{
    const std::vector<std::string> procedures = peer.receivedGameProcedures(procedureId);
    return {procedures.begin(), procedures.end()};
}

// Runs at most `maxFrames` frames until `count` procedures of the id arrived; false when they did not.
inline bool waitFor(engine::testing::Harness& harness, const testkit::ScriptedPeer& peer,
                    std::uint32_t procedureId, std::size_t count, int maxFrames)
{
    return harness.runUntil([&] { return received(peer, procedureId).size() >= count; }, maxFrames);
}

} // namespace peerprocedures
