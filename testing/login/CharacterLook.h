#pragma once

#include <string>

namespace testkit {

// A character's look as a game server sends it: the motion object by its name in the motion table,
// the sex, body, hair and eye numbers and the scale; every equipment site is left empty.
struct CharacterLook {
    std::string motionObject;
    int sex = 0;
    int body = 0;
    int hair = 0;
    int eye = 0;
    float scale = 1.0f;
};

// The game server's notice of the look of the character of the CUID (high, low).
std::string characterShapeProcedure(int high, int low, const CharacterLook& look);

} // namespace testkit
