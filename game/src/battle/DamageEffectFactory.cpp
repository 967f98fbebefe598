/*
 * Chooses the pop-up class for a skill effect type or an icon kind and spaces several pop-ups in
 * time. The delay from getPopUpDelay is meant for the delay argument of createDamageEffect, which
 * hands it on to the chosen class.
 */
#include "battle/DamageEffectFactory.h"

#include "battle/BoutSkillEffectInfo.h"
#include "battle/DamageEffectDamage.h"
#include "battle/DamageEffectGuard.h"
#include "battle/DamageEffectMiss.h"

#include <algorithm>

namespace jqv {

DamageEffectBase* DamageEffectFactory::createDamageEffect(std::int32_t type, int effectClass, int effectId,
                                                          std::int32_t value,
                                                          const std::vector<std::uint32_t>& specialIds,
                                                          std::uint64_t target, float delay)
{
    // Only the number pop-up receives the special ids, and a miss drops the effect class and id as
    // well.
    switch (type) {
    case BoutSkillEffectInfo::MISS:
        return DamageEffectMiss::create(value, target, delay);
    case BoutSkillEffectInfo::BLOCK:
        return DamageEffectGuard::create(effectClass, effectId, value, target, delay);
    case BoutSkillEffectInfo::DAMAGE:
    case BoutSkillEffectInfo::RECOVERY:
    case BoutSkillEffectInfo::CRITICAL:
    case BoutSkillEffectInfo::OVER_CRITICAL:
    case BoutSkillEffectInfo::GREEN_NUMBER:
        return DamageEffectDamage::create(type, effectClass, effectId, value, specialIds, target, delay);
    default:
        return nullptr;
    }
}

float DamageEffectFactory::getPopUpDelay(int index)
{
    constexpr float kFirst = 0.2f;
    constexpr float kFirstStep = 0.1f;
    constexpr float kStepShrink = 0.05f;
    constexpr float kLeastStep = 0.05f;
    float delay = kFirst;
    float step = kFirstStep;
    // Indices 0 to 3 give 0.2, 0.3, 0.35 and 0.4 s; std::max keeps the step from reaching zero, so
    // later pop-ups never share a delay. A negative index gives 0.2 s.
    for (int i = 0; i < index; ++i) {
        delay += step;
        step = std::max(kLeastStep, step - kStepShrink);
    }
    return delay;
}

DamageEffectBase* DamageEffectFactory::createDamageEffectForIcon(int kind, int id)
{
    if (kind == kIconMiss) {
        // Target 0 belongs to no character, and DamageEffectBase does not clamp such a pop-up to
        // the bout's visible rectangle.
        DamageEffectBase* pEffect = DamageEffectMiss::create(0, 0, 0.0f);
        if (pEffect) {
            pEffect->setScale(kIconMissScale);
        }
        return pEffect;
    }
    if (kind == kIconGuard) {
        return DamageEffectGuard::create(kIconGuardClass, id, 0, 0, 0.0f);
    }
    return nullptr;
}

} // namespace jqv
