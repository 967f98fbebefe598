#pragma once

#include "testing/login/world/FieldFigure.h"
#include "testing/login/world/GameAnswers.h"

namespace testkit {

class LocalLoginWorld;

// An NPC that stands beside the character on the field and greets it: it appears in the area each time
// the client has finished a warp, a talk to it opens its dialogue window with one page of greeting,
// and the dialogue's answer closes the window. It may be talked to any number of times.
class FieldNpc : public GameAnswers {
public:
    // To the right of the first tile's centre, where the character stands: within talking range, and
    // far enough that neither name over the two heads crosses the other's figure.
    static constexpr FieldFigure kKeeper{900, "Keeper Ardo", 211.1127f, -31.1127f};
    static constexpr const char* kGreeting = "Welcome to Vardel, hunter.";

    explicit FieldNpc(const LocalLoginWorld& world) : m_world(world) {}

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

private:
    const LocalLoginWorld& m_world;
};

} // namespace testkit
