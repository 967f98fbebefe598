#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The shop's menu and pages as the package brings them: the stone shop's page with its age check,
// its list of products and a product's row, its legal notice, and the EP refill's and the bag
// extension's pages with their windows; their panels and titles, each button with its word, and the
// paper and the stone they show.
Files shopWindows();

} // namespace vardel::localworld
