#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The notices' mark, a faint crest behind the words; their line over the buttons, as thin as its
// slice; and the touch area of a notice that a touch closes, which shows nothing.
Files noticePictures();

} // namespace vardel::localworld
