/*
 * Loads a texture and shows it as a child Sprite of this node. create requests the load;
 * onLoadCallBack later adds the child or sets the failed flag.
 */
#include "skit/node/SkitSprite.h"

#include "base/logging/Log.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

namespace jqv {

SkitSprite* SkitSprite::create(const std::string& fileName)
{
    auto* pNode = new SkitSprite();
    return engine::finishCreate(pNode, pNode->initialize(fileName));
}

bool SkitSprite::initialize(const std::string& fileName)
{
    // The child draws the picture, so the node's opacity has to cascade for a fade of the node to
    // show.
    setCascadeOpacityEnabled(true);
    std::string path;
    if (!imagePath(fileName, path)) {
        m_failed = true;
        return true;
    }
    // Keeps the node alive until the completion, even if other owners have let it go.
    engine::RefPtr<SkitSprite> pKept(this);
    return ResourceManager::load<TextureResource>(
        path, [pKept](const std::shared_ptr<Resource>& pResource) { pKept->onLoadCallBack(pResource); });
}

void SkitSprite::onLoadCallBack(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<TextureResource> pTexture = resourceCast<TextureResource>(pResource);
    Sprite* pSprite = pTexture ? Sprite::create(pTexture) : nullptr;
    if (!pSprite) {
        log::push(log::Skit, log::Error, "[SkitSprite] the picture did not load");
        m_failed = true;
        return;
    }
    m_pSprite = pSprite;
    m_pSprite->setAnchorPoint(engine::Vec2(0.5F, 0.0F));
    addChild(m_pSprite.get());
}

void SkitSprite::setFlippedX(bool flipped)
{
    if (m_pSprite) {
        m_pSprite->setFlippedX(flipped);
    }
}

bool SkitSprite::isFlippedX() const
{
    return m_pSprite && m_pSprite->isFlippedX();
}

void SkitSprite::reset()
{
    // Leaving the parent may drop the last other reference; this one keeps the sprite alive for
    // the lines below.
    engine::RefPtr<SkitSprite> pKept(this);
    stopAllActions();
    removeFromParent();
    setFlippedX(false);
    setVisible(false);
    setOpacity(0);
    setPosition(0.0F, 0.0F);
    setAnchorPoint(engine::Vec2(0.5F, 0.0F));
    // Cleared after the removal, so an exit caused by it still reaches the listeners.
    clearExitCallback();
}

} // namespace jqv
