/*
 * Wraps one sprite in a component that takes its size from it. The creators differ only in the
 * initialiser they run, and a sprite given or loaded for an empty image reaches setSprite, which
 * swaps the child and adopts the new size. Loading a path into an image that already has a sprite
 * reuses that sprite instead.
 */
#include "gui/Image.h"

#include "gui/GUIType.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

namespace jqv::gui {

Image::Image() = default;

Image::~Image() = default;

Image* Image::create()
{
    auto* pImage = new Image();
    return engine::finishCreate(pImage, pImage->init());
}

Image* Image::create(const std::string& path)
{
    auto* pImage = new Image();
    return engine::finishCreate(pImage, pImage->initWithFile(path));
}

Image* Image::create(Sprite* pSprite)
{
    auto* pImage = new Image();
    return engine::finishCreate(pImage, pImage->initWithSprite(pSprite));
}

bool Image::init()
{
    if (!Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setEnabled(false);
    return true;
}

bool Image::initWithSprite(Sprite* pSprite)
{
    if (!init()) {
        return false;
    }
    setSprite(pSprite);
    return true;
}

bool Image::initWithFile(const std::string& path)
{
    if (!init()) {
        return false;
    }
    if (m_pSprite) {
        // The shown sprite takes the new picture in place; its size may have changed with it.
        if (!m_pSprite->initWithFile(path) || !initWithSprite(m_pSprite.get())) {
            return false;
        }
        // Needed here because initWithSprite was given the sprite already held, and setSprite
        // returns early for that one without touching the size.
        setContentSize(m_pSprite->getBoundingBox().size);
        return true;
    }
    Sprite* pSprite = Sprite::create(path);
    if (!pSprite) {
        return false;
    }
    return initWithSprite(pSprite);
}

int Image::getGUIType() const
{
    return kGUI_Image;
}

void Image::setSprite(Sprite* pSprite)
{
    if (pSprite == m_pSprite.get()) {
        return;
    }
    if (m_pSprite) {
        // The old sprite leaves the children while m_pSprite still holds it, so the pointer stays
        // valid through the removal.
        removeChild(m_pSprite.get(), true);
    }
    m_pSprite = pSprite;
    if (!pSprite) {
        return;
    }
    // With its anchor at the lower-left corner, the sprite covers the image's own box from the
    // origin.
    pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setContentSize(pSprite->getBoundingBox().size);
    addChild(pSprite);
}

std::string Image::getResourcePath() const
{
    if (!m_pSprite || !m_pSprite->getTextureResource()) {
        return std::string();
    }
    return m_pSprite->getTextureResource()->getPath();
}

} // namespace jqv::gui
