#pragma once

#include "battle/production/battleproduction.pb.h"

// The battle productions of one battle of a player against one enemy, as the one-battle tests and the
// local world's package carry them.
namespace onebattle {

// The skill's and the healing's hit, in their productions' frames of 1/60 s.
inline constexpr int kHitFrame = 12;

// The entry (0.5 s), the skill and the healing with their hits (1 s each), the death (1.5 s) and the
// entry the client falls back to, none of them moving its caster.
const battleProduction::data::Root& productions();

} // namespace onebattle
