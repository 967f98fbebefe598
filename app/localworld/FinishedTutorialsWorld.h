#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The character has finished every tutorial: after each character login the game server stands the
// event flags the client keeps, so the HUD's icons and menus are unsealed.
class FinishedTutorialsWorld {
public:
    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
