#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The rankings' web answers: every ranking lists three hunters by their power, Rin first, Sora, the
// newest hunter, second and the character third, which the home menu's character detail shows on its
// main page and its ranking page; no page lies beyond the first.
class RankingWorld {
public:
    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
