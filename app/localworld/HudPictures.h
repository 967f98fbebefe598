#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The field footer's buttons: an icon over its word on a framed plate, for the emotions, the stamps,
// the chat, the guide and the menu; the information bar's band, its trophy, community and shop buttons
// and the marks of the money and the payment points.
Files hudPictures();

} // namespace vardel::localworld
