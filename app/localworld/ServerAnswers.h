#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// Names the world's further web services in its host entry and answers what the field, its HUD and
// its menus ask them on entering: the item categories, the push notice registration, the character's
// name prefix and the chat's first polls; the world number the maintenance check asks for the account
// token a returning player keeps; and the news page of the account login.
void serveWebServices(testkit::LocalLoginWorld& world);

} // namespace vardel::localworld
