/*
 * Builds a mirrored backdrop from one texture whose path comes from the background setting. The
 * work happens in init: it blocks until the texture is loaded, sizes the group from it and adds
 * four flipped copies as children. A failure at any of these steps makes init return false, which
 * create hands to finishCreate.
 */
#include "sixth_sense/ui/layout/BackgroundImage.h"

#include "sixth_sense/ui/ui_common.h"

#include "gui/Image.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include "engine/pictures/Texture.h"

#include <array>
#include <utility>

namespace jqv::sixth_sense {

BackgroundImage* BackgroundImage::create()
{
    auto* pImage = new BackgroundImage();
    return engine::finishCreate(pImage, pImage->init());
}

bool BackgroundImage::init()
{
    if (!gui::Group::init()) {
        return false;
    }
    const std::string path =
        ui_common::checkedPath(ui_common::getBackgroundSetting().path, "background_setting.path");
    // An empty path skips the load and ends at the null check below, like a texture that failed to
    // load.
    const std::shared_ptr<TextureResource> pTexture =
        path.empty() ? nullptr : ResourceManager::loadBlockWait<TextureResource>(path);
    if (!pTexture || !pTexture->getTexture()) {
        return false;
    }
    const engine::Size size = pTexture->getTexture()->getContentSize();
    setContentSize(engine::Size(size.width * 2.0f, size.height * 2.0f));
    constexpr std::array<std::pair<float, float>, 4> kScales{
        {{-1.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}}};
    // All four copies share one anchor point at the group's centre, and a negative scale flips a
    // copy about it into another quarter. A 100 by 50 texture gives a 200 by 100 group with each
    // anchor at (100, 50).
    for (const auto& [scaleX, scaleY] : kScales) {
        gui::Image* pQuarter = gui::Image::create(Sprite::create(pTexture));
        if (!pQuarter) {
            return false;
        }
        pQuarter->setScaleX(scaleX);
        pQuarter->setScaleY(scaleY);
        pQuarter->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        pQuarter->setPosition(size.width, size.height);
        addChildComponent(pQuarter);
    }
    return true;
}

} // namespace jqv::sixth_sense
