#pragma once

#include <string>

namespace testkit {

// The file or folder at `relative` below the source tree, as a whole path. Test programs name their
// fixtures relative to the tree, so that what they compile is the same in every checkout and a
// compiler cache filled by one checkout serves another.
std::string sourcePath(const std::string& relative);

} // namespace testkit
