#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The equipment list with its garage button, and the garage's windows: the menu, the deposit's item
// list with its selected list and confirmation, the take-out's list with its boards, count choice and
// selected list; their settings, texts and pictures.
Files garageWindows();

} // namespace vardel::localworld
