#pragma once

#include <string>

namespace vardel {

// Opens the entrance on a host entry given on the command line: once the host selector has chosen
// its packaged host (or shows its list), makes the URL the one service host, fetches the host entry
// and opens the account login on the saved (or default) world, which patches and logs in; the start
// button is pressed for the player once the patch allows it. A host entry that cannot be read or
// names no host for the world is told in the host entry scene's pop-up and on standard error.
class LoginStarter {
public:
    // False, starting nothing, for a URL that is not http or https.
    static bool start(const std::string& hostEntryUrl);
};

} // namespace vardel
