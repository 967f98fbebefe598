#pragma once

#include <string>

namespace vardel {

// Stands in for the entrance scenes until they exist: makes the host entry URL the one service
// host, shows a scene in their place and starts a fresh login run with the saved (or default) world;
// once a character has logged in it prepares the game for the server's first warp.
class LoginStarter {
public:
    // False, starting nothing, for a URL that is not http or https.
    static bool start(const std::string& hostEntryUrl);
};

} // namespace vardel
