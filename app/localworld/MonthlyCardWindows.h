#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The shop's monthly card page as the shop's other pages look: its panel with its title and back
// button over the list of the cards on sale, each card on its band with its picture, name, price,
// description and days left, and its buy button, dimmed while the card cannot be bought.
Files monthlyCardWindows();

} // namespace vardel::localworld
