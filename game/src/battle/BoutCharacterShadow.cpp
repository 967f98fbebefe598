/*
 * Fits a dark picture to a character's shadow rectangle. Creation hides the node and starts the
 * texture load; the load's outcome, good or bad, switches to stateActive and marks the object
 * active. From then on each update copies the target's place, size and opacity, or hides the
 * shadow when there is no visible target.
 */
#include "battle/BoutCharacterShadow.h"

#include "base/logging/Log.h"
#include "battle/BoutCharacter.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

namespace jqv {

BoutCharacterShadow* BoutCharacterShadow::create()
{
    auto* pShadow = new BoutCharacterShadow();
    BoutCharacterShadow* pCreated = engine::finishCreate(pShadow, pShadow->init());
    if (pCreated) {
        pCreated->setVisible(false);
        pCreated->startLoad();
    }
    return pCreated;
}

// At creation, not on entering the stage: an upcoming bout loads off the stage and waits for its
// objects before it is shown.
void BoutCharacterShadow::startLoad()
{
    // The callback holds a reference, so the shadow stays alive until the load has answered, even
    // if its owner drops it first.
    const engine::RefPtr<BoutCharacterShadow> pSelf(this);
    const bool started = ResourceManager::load<TextureResource>(
        kTexturePath,
        [pSelf](const std::shared_ptr<Resource>& pResource) { pSelf->onLoadTexture(pResource); });
    if (!started) {
        onLoadTexture(nullptr);
    }
}

void BoutCharacterShadow::setTargetCharacter(BoutCharacter* pCharacter)
{
    m_pTarget = pCharacter;
}

void BoutCharacterShadow::onEnter()
{
    BoutObject<BoutCharacterShadow>::onEnter();
    scheduleUpdate();
}

void BoutCharacterShadow::onExit()
{
    unscheduleUpdate();
    BoutObject<BoutCharacterShadow>::onExit();
}

// A shadow without its picture still counts as loaded, drawing nothing, so that one missing file
// cannot keep the bout from telling the server it is ready.
void BoutCharacterShadow::onLoadTexture(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<TextureResource> pTexture = resourceCast<TextureResource>(pResource);
    Sprite* pSprite = pTexture ? Sprite::create(pTexture) : nullptr;
    if (pSprite) {
        // The picture's own colour adds nothing: what lies beneath is multiplied by one minus the
        // picture's alpha, so only the alpha darkens.
        pSprite->setBlendFunc(engine::gfx::BlendFunc{engine::gfx::BlendFactor::Zero,
                                                     engine::gfx::BlendFactor::OneMinusSrcAlpha});
        pSprite->setOpacity(kOpacity);
        setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        addChild(pSprite);
        setContentSize(pSprite->getContentSize());
        m_pSprite = pSprite;
    } else {
        log::push(log::Battle, log::Error, "BoutCharacterShadow: no shadow picture %s", kTexturePath);
    }
    changeState(&BoutCharacterShadow::stateActive);
    m_active = true;
}

float BoutCharacterShadow::stateActive(float time)
{
    if (!m_pTarget || !m_pTarget->isVisible()) {
        setVisible(false);
        return time;
    }
    const engine::Rect rect = m_pTarget->getShadowRect();
    setPosition(rect.getMidX(), rect.getMidY());
    const engine::Size size = getContentSize();
    // Without a picture the content size may be zero, and dividing by it is skipped; a picture 100
    // wide under a rectangle 150 wide is scaled by 1.5.
    if (size.width > 0.0f && size.height > 0.0f) {
        setScaleX(rect.size.width / size.width);
        setScaleY(rect.size.height / size.height);
    }
    if (m_pSprite) {
        // A character at opacity 0.5 gives 0.5 * 128 = 64, so the shadow fades along with it.
        m_pSprite->setOpacity(static_cast<std::uint8_t>(m_pTarget->getOpacityF32() * kOpacity));
    }
    setVisible(true);
    return time;
}

} // namespace jqv
