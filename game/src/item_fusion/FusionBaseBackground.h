#pragma once

#include <string>

namespace jqv::gui {
class Image;
}

// The rarity backgrounds of the fusion panels.
namespace jqv::fusion {

// The background picture of a rarity 0 to 9; empty for any other rarity.
std::string getBaseBackgroundPath(int rarity);
// Shows the rarity's background; a rarity outside 0 to 9 keeps the picture the image has. true when
// the picture changed.
bool setupBaseBackground(gui::Image& background, int rarity);

} // namespace jqv::fusion
