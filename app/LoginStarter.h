#pragma once

#include <string>

namespace vardel {

// Puts the host entry given on the command line in place of the packaged service hosts' URLs: each
// time the host selector has read the packaged hosts, every host keeps its name and answers at the
// command line's URL, so whichever the player chooses, the title's host entry scene asks it. A package
// that names no host gets the host entry's own host; with no host current, that one becomes current,
// so that the selector's "Skip" without a saved host keeps it. Its one world is the player's on a
// first start. The rest of the entrance, the host choice included, is the game's own.
class LoginStarter {
public:
    // False, starting nothing, for a URL that is not http or https.
    static bool start(const std::string& hostEntryUrl);
};

} // namespace vardel
