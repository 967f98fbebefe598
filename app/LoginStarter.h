#pragma once

#include <string>

namespace vardel {

// Puts the host entry given on the command line in place of the packaged service host: each time
// the host selector has entered (it reads the packaged hosts then), the command line's URL becomes
// the one service host and the current one, so the title's host entry scene asks it. When the
// selector shows its list, because the package names no host or several, the command line's host is
// chosen for the player and the entrance goes on to the splash. Its one world is the player's on a
// first start. The rest of the entrance is the game's own.
class LoginStarter {
public:
    // False, starting nothing, for a URL that is not http or https.
    static bool start(const std::string& hostEntryUrl);
};

} // namespace vardel
