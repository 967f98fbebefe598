#pragma once

#include "base/utility/MultiID.h"

#include <functional>
#include <string>

namespace jqv::back_hud_telop {

// Plays the telop on the back HUD's notice effect, which runs `onEnd` when it has played; false,
// running nothing, for an empty telop or when the back HUD has no notice effect.
bool play(const std::string& telop, const MultiID& sound, std::function<void()> onEnd);
// Takes the notice effect's current telop away, when there is an effect.
void remove();

} // namespace jqv::back_hud_telop
