/*
 * Replaces an image's sprite only when the path differs, so repeated refreshes with one path
 * create no new sprite.
 */
#include "quest_gui/QuestPicture.h"

#include "gui/Image.h"
#include "sprite/Sprite.h"

namespace jqv::quest {

bool setPictureIfChanged(gui::Image& image, const std::string& path)
{
    if (image.getResourcePath() == path) {
        return true;
    }
    Sprite* pSprite = Sprite::create(path);
    if (!pSprite) {
        return false;
    }
    image.setSprite(pSprite);
    return true;
}

} // namespace jqv::quest
