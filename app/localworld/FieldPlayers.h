#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// Another hunter, Sora, who stands on the field for the whole session: it appears in the area after
// every warp, the community lists it among the area's characters, its character popup reads its record
// and bare equipment, and a friend request to it is granted, as is the friendship's removal.
class FieldPlayers {
public:
    // Sora's character uid and name.
    static constexpr int kSora = 404;
    static constexpr const char* kSoraName = "Sora";

    // Takes over the community's character records; serve it after CommunityWorld.
    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
