#include "character/model/CharacterShadow.h"

#include "sprite/Sprite.h"

#include "engine/gfx/BlendFunc.h"

namespace jqv {

namespace {

constexpr std::uint8_t kOpacity = 128;
constexpr float kScaleY = 0.6f;

} // namespace

CharacterShadow* CharacterShadow::create()
{
    auto* pShadow = new CharacterShadow;
    return engine::finishCreate(pShadow, pShadow->init());
}

void CharacterShadow::onEnter()
{
    engine::Node::onEnter();
    m_pLoading =
        Sprite::create(kSpritePath, this, static_cast<Sprite::LoadCallback>(&CharacterShadow::onLoadSprite));
}

void CharacterShadow::onExit()
{
    engine::Node::onExit();
    m_pLoading = nullptr;
    if (m_pSprite != nullptr) {
        removeChild(m_pSprite.get());
        m_pSprite = nullptr;
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the sprite's load callback takes it by value
void CharacterShadow::onLoadSprite(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    // A load that outlived the visit, or one that failed, leaves the shadow as it is.
    if (pSprite == nullptr || pSprite != m_pLoading.get() || pResource == nullptr) {
        return;
    }
    m_pSprite = m_pLoading;
    m_pLoading = nullptr;
    m_pSprite->setBlendFunc({engine::gfx::BlendFactor::Zero, engine::gfx::BlendFactor::OneMinusSrcAlpha});
    m_pSprite->setOpacity(kOpacity);
    addChild(m_pSprite.get());
    setContentSize(m_pSprite->getContentSize());
    setScaleY(kScaleY);
}

} // namespace jqv
