/*
 * Swaps an image's sprite and fits the owning widget to it.
 */
#include "character/widget/IconImage.h"

#include "character/widget/WidgetBase.h"
#include "gui/Anchor.h"
#include "gui/Image.h"
#include "sprite/Sprite.h"

namespace jqv {

void clearIconImage(gui::Image& image)
{
    image.setSprite(nullptr);
}

void showIconImage(WidgetBase& widget, gui::Image& image, const std::string& path)
{
    image.setSprite(Sprite::create(path));
    // Without a sprite the widget keeps the size it had.
    if (!image.getSprite()) {
        return;
    }
    image.setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    image.setAnchor(gui::Anchor::kCenter);
    // The size comes first, since the centred image is then placed within it.
    widget.setContentSize(image.getContentSize());
    image.applyToTransformFromAnchor();
    widget.updateAlignment();
}

} // namespace jqv
