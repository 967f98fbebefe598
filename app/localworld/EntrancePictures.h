#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The title's and the account login's pictures: the title picture on its banner, the framed panels,
// the start and hand-over buttons with their words, the download gauge; and the character
// creation's plates and figures.
Files entrancePictures();

} // namespace vardel::localworld
