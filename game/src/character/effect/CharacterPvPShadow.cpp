/*
 * Requests the team's shadow image whenever the node enters the scene and attaches the sprite when
 * the load reports back. m_pLoading holds the sprite being waited for and m_pSprite the one
 * attached. Leaving the scene forgets the pending load but keeps an attached sprite, so after a
 * return the newly loaded one is dropped.
 */
#include "character/effect/CharacterPvPShadow.h"

#include "sprite/Sprite.h"

#include <cstdio>

namespace jqv {

CharacterPvPShadow* CharacterPvPShadow::create(int teamNumber)
{
    auto* pShadow = new CharacterPvPShadow(teamNumber);
    return engine::finishCreate(pShadow, pShadow->init());
}

std::string CharacterPvPShadow::imagePath(int teamNumber)
{
    char path[64];
    // Padded to three digits: team 7 gives pvp_shadow_007.png, and a longer number is written in
    // full.
    std::snprintf(path, sizeof(path), "map/common/pvp_shadow_%03d.png", teamNumber);
    return path;
}

void CharacterPvPShadow::onEnter()
{
    engine::Node::onEnter();
    m_pLoading = Sprite::create(imagePath(m_teamNumber), this,
                                static_cast<Sprite::LoadCallback>(&CharacterPvPShadow::onLoadSprite));
}

void CharacterPvPShadow::onExit()
{
    engine::Node::onExit();
    m_pLoading = nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the sprite's load callback takes it by value
void CharacterPvPShadow::onLoadSprite(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    // A load that outlived the visit, or a failed one, leaves no sprite.
    if (pSprite == nullptr || pSprite != m_pLoading.get() || pResource == nullptr || m_pSprite != nullptr) {
        return;
    }
    // The second reference is taken before the first is released, so the sprite stays alive
    // through the handover.
    m_pSprite = m_pLoading;
    m_pLoading = nullptr;
    addChild(m_pSprite.get());
    m_pSprite->setPositionY(m_pSprite->getPositionY() + kRaise);
    setContentSize(m_pSprite->getContentSize());
}

} // namespace jqv
