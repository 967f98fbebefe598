#include "testing/login/world/ConnectionDrop.h"

#include "testing/peer/GameProcedureReader.h"

namespace testkit {

void ConnectionDrop::answer(ScriptedPeer& peer, const PeerUnit& unit)
{
    if (GameProcedureReader(unit.payload).procedureId() == m_procedureId && ++m_received == m_count) {
        peer.closeClient();
    }
}

} // namespace testkit
