/*
 * Answers two client procedures and ignores the rest: a finished warp makes the warden appear in
 * the world's area, and a talk to it closes the connection unanswered.
 */
#include "testing/login/world/ConnectionDrop.h"

#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"

namespace testkit {
namespace {

constexpr std::uint32_t kWarpFinishResponse = 0x217e2502;

} // namespace

void ConnectionDrop::answer(ScriptedPeer& peer, const PeerUnit& unit)
{
    if (GameProcedureReader(unit.payload).procedureId() == kWarpFinishResponse) {
        peer.sendGameProcedure(kWarden.appearance(m_world.areaUidLow()));
    } else if (kWarden.isTalkedToBy(unit.payload)) {
        peer.closeClient();
    }
}

} // namespace testkit
