#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// Names the world's further web services in its host entry and answers what the field, its HUD and
// its menus ask them on entering: the item categories, the push notice registration, the character's
// name prefix and the chat's first polls; and the world number the maintenance check asks for the
// account token a returning player keeps.
void serveWebServices(testkit::LocalLoginWorld& world);

} // namespace vardel::localworld
