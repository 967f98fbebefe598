#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The localised text tables the client reads at start-up ("json_resource/NAME.json"), with the words
// the screens from the start to the field and its HUD show.
Files textTables();

} // namespace vardel::localworld
