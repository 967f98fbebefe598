#pragma once

#include <string>

namespace jqv::download_option {

// Whether the entrance patch may leave the files of the delay rules for the game to fetch on demand.
enum BackgroundPatchMode : int {
    kBackgroundPatchModeNone = 0,
    kBackgroundPatchModeOff = 1,
    kBackgroundPatchModeOn = 2,
};

// The stored name of a mode, "" for a mode without one.
std::string nameOf(BackgroundPatchMode mode);
// The mode of a stored name; none for an unknown name.
BackgroundPatchMode modeNamed(const std::string& name);

// The stored mode; on when nothing, none or an unknown name is stored.
BackgroundPatchMode loadBackgroundPatchMode();
// Writes the mode to the common file at once.
void saveBackgroundPatchMode(BackgroundPatchMode mode);

} // namespace jqv::download_option
