#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The field footer's buttons: an icon over its word on a framed plate, for the emotions, the stamps,
// the chat, the guide and the menu.
Files hudPictures();

} // namespace vardel::localworld
