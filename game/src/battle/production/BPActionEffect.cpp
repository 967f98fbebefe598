/*
 * Queues a bout effect described by a production record. The owning character is settled at
 * creation from the record's position type, and update hands the record's values to the active
 * bout's effect queue.
 */
#include "battle/production/BPActionEffect.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutEffect.h"
#include "battle/BoutEffectQueue.h"
#include "battle/BoutSystem.h"

namespace jqv {

BPActionEffect* BPActionEffect::create(const battleProduction::BPEffectSrc& effect, float triggerTime,
                                       BoutCharacter* pCaster, BoutCharacter* pTarget,
                                       std::uint64_t enchantUid)
{
    // Done at creation, ahead of the update that queues the effect with this image.
    BoutEffect::prepare(effect.image);
    BoutCharacter* pOwner = nullptr;
    switch (effect.posType) {
    case battleProduction::kPosTypeCaster:
    case battleProduction::kPosTypeLayer:
        pOwner = pCaster;
        break;
    case battleProduction::kPosTypeTarget:
    case battleProduction::kPosTypeTargetSelf:
    case battleProduction::kPosTypeTargetOther:
        pOwner = pTarget;
        break;
    default:
        // Other position types have no owner: the effect is queued with id 0 and direction 1.
        break;
    }
    return engine::finishCreate(new BPActionEffect(effect, triggerTime, pOwner, enchantUid), true);
}

void BPActionEffect::update(float)
{
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    BoutEffectQueue* pQueue = pBout ? pBout->getBoutEffectQueue() : nullptr;
    // Without an active bout or its queue the effect is dropped, not kept for later.
    if (!pQueue) {
        return;
    }
    // A layer effect passes 0 so that it is not tied to the caster, yet still takes the caster's
    // home direction below.
    const std::uint64_t owner =
        m_pOwner && m_effect.posType != battleProduction::kPosTypeLayer ? m_pOwner->getBoutCharUID() : 0;
    pQueue->addBoutEffect(m_effect.image, m_enchantUid, owner,
                          engine::Vec2(m_effect.position.x, m_effect.position.y), m_effect.rotation,
                          engine::Vec2(m_effect.scale.x, m_effect.scale.y),
                          m_pOwner ? m_pOwner->getHomeDir() : 1.0f, m_effect.bind, m_effect.allowReverse,
                          m_effect.loop, m_effect.effectType, std::string(), false);
}

} // namespace jqv
