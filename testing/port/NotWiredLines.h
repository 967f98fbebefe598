#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testkit {

// The lines of a captured game log (captured at Debug) that say a port's default answered, as the
// registry logs it: "<port>::<operation> not wired". A whole run of the game reaches no default, so
// it expects none, but those of the seams another branch wires (seamsWiredElsewhere()).
std::vector<std::string> notWiredLines(const std::vector<std::string>& lines);

// The "<port>::<operation>" of each seam that is wired on another branch, with that branch.
const std::vector<std::pair<std::string, std::string>>& seamsWiredElsewhere();

} // namespace testkit
