#pragma once

#include "testing/login/world/GameAnswers.h"

#include <cstdint>

namespace testkit {

class LocalLoginWorld;

// An NPC that stands beside the character on the field and greets it: it appears in the area each time
// the client has finished a warp, a talk request opens its dialogue window with one page of greeting,
// and the dialogue's answer closes the window.
class FieldNpc : public GameAnswers {
public:
    // The client's talk request.
    static constexpr std::uint32_t kTalkRequest = 0x53393da6;
    static constexpr int kCuidHigh = 0;
    static constexpr int kCuidLow = 900;
    static constexpr int kScriptUidLow = 7;
    static constexpr const char* kName = "Keeper Ardo";
    static constexpr const char* kGreeting = "Welcome to Vardel, hunter.";

    explicit FieldNpc(const LocalLoginWorld& world) : m_world(world) {}

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

private:
    void appear(ScriptedPeer& peer) const;

    const LocalLoginWorld& m_world;
};

} // namespace testkit
