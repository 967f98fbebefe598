/*
 * Draws a flattened dark patch whose strength its owner sets from outside. create() starts the
 * texture load once the object exists, and until the sprite arrives opacity changes have no
 * effect.
 */
#include "battle/DropEffectShadow.h"

#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include <algorithm>

namespace jqv {

DropEffectShadow* DropEffectShadow::create()
{
    auto* pShadow = new DropEffectShadow();
    DropEffectShadow* pCreated = engine::finishCreate(pShadow, pShadow->init());
    if (pCreated) {
        pCreated->startLoad();
    }
    return pCreated;
}

void DropEffectShadow::startLoad()
{
    // Keeps the shadow alive until the load is answered, even if its drop is already gone.
    const engine::RefPtr<DropEffectShadow> pSelf(this);
    ResourceManager::load<TextureResource>(kTexturePath, [pSelf](const std::shared_ptr<Resource>& pResource) {
        pSelf->onLoadTexture(pResource);
    });
}

void DropEffectShadow::onLoadTexture(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<TextureResource> pTexture = resourceCast<TextureResource>(pResource);
    Sprite* pSprite = pTexture ? Sprite::create(pTexture) : nullptr;
    if (!pSprite) {
        return;
    }
    // The source colour is multiplied by zero, so the picture can only darken: an alpha of 0.4
    // leaves 60 percent of the background.
    pSprite->setBlendFunc(
        engine::gfx::BlendFunc{engine::gfx::BlendFactor::Zero, engine::gfx::BlendFactor::OneMinusSrcAlpha});
    pSprite->setOpacity(std::uint8_t{0});
    pSprite->setScaleY(kVerticalScale);
    addChild(pSprite);
    m_pSprite = pSprite;
}

void DropEffectShadow::setOpacity(float alpha)
{
    if (m_pSprite) {
        // Clamped first, because converting a float outside the byte range is undefined; 0.4
        // becomes 102.
        m_pSprite->setOpacity(static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    }
}

} // namespace jqv
