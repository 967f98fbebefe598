/*
 * Maps a rarity to its panel picture and puts that picture on an image, with the empty path as the
 * sign for a rarity without one.
 */
#include "item_fusion/FusionBaseBackground.h"

#include "gui/Image.h"
#include "sprite/Sprite.h"

#include <array>

namespace jqv::fusion {
namespace {

// Indexed by rarity, two neighbours to a picture: 4 and 5 both give baseSR, 9 is the last entry
// and 10 is out of range.
constexpr std::array<const char*, 10> kPictures = {
    "gui/fusion/gousei02_baseN.png",  "gui/fusion/gousei02_baseN.png",  "gui/fusion/gousei02_baseR.png",
    "gui/fusion/gousei02_baseR.png",  "gui/fusion/gousei02_baseSR.png", "gui/fusion/gousei02_baseSR.png",
    "gui/fusion/gousei02_baseUR.png", "gui/fusion/gousei02_baseUR.png", "gui/fusion/gousei02_baseEX.png",
    "gui/fusion/gousei02_baseEX.png",
};

} // namespace

std::string getBaseBackgroundPath(int rarity)
{
    if (rarity < 0 || static_cast<std::size_t>(rarity) >= kPictures.size()) {
        return {};
    }
    return kPictures[static_cast<std::size_t>(rarity)];
}

bool setupBaseBackground(gui::Image& background, int rarity)
{
    const std::string path = getBaseBackgroundPath(rarity);
    if (path.empty()) {
        return false;
    }
    // The sprite is made before the image is touched, so a failed load also keeps the old picture.
    Sprite* pSprite = Sprite::create(path);
    if (!pSprite) {
        return false;
    }
    background.setSprite(pSprite);
    return true;
}

} // namespace jqv::fusion
