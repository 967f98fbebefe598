#pragma once

#include "testing/login/LocalLoginWorld.h"
#include "testing/login/world/GameAnswers.h"

#include <cstdint>

namespace vardel::localworld {

// The character's sixth senses as the game server keeps them: one group, "Embers", with the sixth
// senses "Ember Sense" (level 3) and "Tide Sense" (level 1), none equipped. The groups, the hand bonus
// table, the levels and the equipped one are sent at every character login; the status queries and the
// source batches are answered, and a change of the equipped one is taken and told back.
class SixthSenseWorld : public testkit::GameAnswers {
public:
    static constexpr std::uint32_t kGroup = 1;
    static constexpr std::uint32_t kEmberSense = 11;
    static constexpr std::uint32_t kTideSense = 12;
    // Each sixth sense's item: its id and its icon.
    static constexpr std::uint32_t itemOf(std::uint32_t sense) { return sense * 10; }

    static void serve(testkit::LocalLoginWorld& world);

    void answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) override;

private:
    // The default region's equipped sixth sense; network thread only.
    std::uint32_t m_equipped = 0;
};

} // namespace vardel::localworld
