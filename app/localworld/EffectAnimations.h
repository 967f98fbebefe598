#pragma once

#include "localworld/Files.h"

#include <string>
#include <vector>

namespace vardel::localworld {

// The healing's effect over the character it heals, as a battle production names it.
constexpr const char* kHealingEffect = "efc_001_heal_000";

// A flash document of the pictures in turn, `ticks` ticks each at 30 a second, the last one held for
// `lastTicks`; each picture is as large as the document, and `pictures` are their paths beside it.
std::string picturesInTurn(int width, int height, const std::vector<std::string>& pictures, int ticks,
                           int lastTicks);

// The healing's effect: green crosses and motes rising about the healed character's body.
Files healingEffect();

// The level change's effects over a character on the field, its level up and its ability gained, each
// its word rising over the character among sparks.
Files levelChangeEffects();

} // namespace vardel::localworld
