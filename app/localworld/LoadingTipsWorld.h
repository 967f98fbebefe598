#pragma once

#include "testing/login/LocalLoginWorld.h"

#include <vector>

namespace vardel::localworld {

// The loading screen's tips: the game server sends its list after each character login, and again
// whenever the client has shown every ordinary tip and asks for more.
class LoadingTipsWorld {
public:
    // The ordinary tips, shown on any warp.
    static const std::vector<const char*>& tips();

    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
