#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The shop's menu and the stone shop's page with its age check as the package brings them: their
// panels and titles, and each button with its word.
Files shopWindows();

} // namespace vardel::localworld
