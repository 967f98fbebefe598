#pragma once

#include "localworld/Files.h"

#include <string>
#include <vector>

namespace vardel::localworld {

// The own character's motion object in the motion table, and the body, hair and eye numbers whose
// part pictures the package carries.
constexpr const char* kCharacterMotionObject = "pc_hunter";
constexpr int kCharacterPartNumber = 1;

// One motion of the character: its motion type in the motion table, its document's name, its
// length in ticks at 30 a second, and whether it runs and is seen from behind.
struct CharacterMotion {
    const char* type;
    const char* file;
    int ticks;
    bool running;
    bool rear;
};

// Standing and running on the field, each facing the viewer and facing away, in that order, then the
// run the loading screen shows.
const std::vector<CharacterMotion>& characterMotions();

// The character's motion documents, whose clips carry the avatar's linkage names, and its part
// pictures with their placement records: head, face, hair, body, arms, legs and boots, front and rear.
Files avatarFiles();

} // namespace vardel::localworld
