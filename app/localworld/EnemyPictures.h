#pragma once

#include "localworld/FigureMotions.h"
#include "localworld/Files.h"

#include <vector>

namespace vardel::localworld {

// The foe of the quest's battle, a goblin with a club: its motion object in the motion table. Its
// motions' names begin with its body number "enm_001_001_000", under which its part pictures lie.
constexpr const char* kEnemyMotionObject = "enm_001_001";

// What the battle plays for the foe, seen from the side facing left: standing on guard, the entry's
// run, a skill's charge and its loop, the strike, a hit taken and the fall.
const std::vector<CharacterMotion>& enemyMotions();

// The goblin's figure: it stands on the bottom middle of its documents, its club held up in the front
// fist, tilted forward.
const Figure& goblinFigure();

// The foe's motion documents, whose clips carry the enemy linkage names, and its part pictures with
// their placement records: head, body, loincloth, arms, legs, feet and club.
Files enemyFiles();

} // namespace vardel::localworld
