#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The party's web answers: the character is in no party, so the community board's party list holds
// nobody.
class PartyWorld {
public:
    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
