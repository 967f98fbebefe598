#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The area chat: a line the character says is posted to the area's room and told to the area. The
// friend Rin, when away, walks up beside the character and greets it; when there, says goodbye and
// walks off. The chat's web API lists the room's lines and names the speakers.
class ChatWorld {
public:
    static constexpr const char* kGreeting = "Hi, Hunter!";
    static constexpr const char* kFarewell = "See you!";

    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
