#pragma once

#include "localworld/FigureMotions.h"
#include "localworld/Files.h"

#include <string>
#include <vector>

namespace vardel::localworld {

// The own character's motion object in the motion table, and the body, hair and eye numbers whose
// part pictures the package carries: the hunters', then the keeper's and the warden's looks.
constexpr const char* kCharacterMotionObject = "pc_hunter";
constexpr int kCharacterPartNumber = 1;
constexpr int kKeeperPartNumber = 2;
constexpr int kWardenPartNumber = 3;

// Standing and running on the field, each facing the viewer and facing away, in that order, then the
// run the loading screen and the battle's entries show, and what the battle plays: standing on guard,
// a skill's charge and its loop, the strike, a hit taken and the fall.
const std::vector<CharacterMotion>& characterMotions();

// The character's figure: it stands on the bottom middle of its motions' documents.
const Figure& hunterFigure();

// The character's motion documents, whose clips carry the avatar's linkage names, and its part
// pictures with their placement records: head, face, hair, body, arms, legs and boots, front and rear;
// and the pose the face icons draw the character in.
Files avatarFiles();

} // namespace vardel::localworld
