#pragma once

#include <string>
#include <vector>

namespace testkit {

// The lines of a captured game log (captured at Debug) that say a port's default answered, as the
// registry logs it: "<port>::<operation> not wired". A whole run of the game reaches no default, so
// it expects none.
std::vector<std::string> notWiredLines(const std::vector<std::string>& lines);

} // namespace testkit
