#pragma once

#include "testing/peer/ScriptedPeer.h"

namespace testkit {

// What the local world's game server answers for one feature of the game, beside the login.
class GameAnswers {
public:
    virtual ~GameAnswers() = default;

    // Answers the client's procedure when it is one of this feature's, else does nothing. Network thread.
    virtual void answer(ScriptedPeer& peer, const PeerUnit& unit) = 0;
};

} // namespace testkit
