#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The field chat window's pictures: each channel tab's word, lit and unlit, the line along the
// tabs, the resize button and its arrows.
Files chatPictures();

} // namespace vardel::localworld
