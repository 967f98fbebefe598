#pragma once

#include "testing/login/world/FieldFigure.h"
#include "testing/login/world/GameAnswers.h"

namespace testkit {

class LocalLoginWorld;

// The world going down under the player: a warden stands on the field near the character's arrival
// (it appears after every warp), and a talk to it finds the game server gone, which drops the client's
// connection as a server that stops may at any moment.
class ConnectionDrop : public GameAnswers {
public:
    // On the grass below and to the left of the first tile's centre, within talking range of it and
    // of the keeper.
    static constexpr FieldFigure kWarden{901, "Warden Hale", 60.0f, -200.0f};

    explicit ConnectionDrop(const LocalLoginWorld& world) : m_world(world) {}

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

private:
    const LocalLoginWorld& m_world;
};

} // namespace testkit
