/*
 * Plays the guard effect: a mark and a plate slide in from different offsets, shake, hold still
 * and fly off while fading. create() sets up the base effect data and then requests the two
 * sprites, which are found again later by their tags. onActivate() places the effect, starts both
 * animations, arranges the removal and makes the effect visible. Both parts run the same timeline,
 * so they stay in step and differ in their start offset, shake steps and leaving stretch.
 */
#include "battle/DamageEffectGuard.h"

#include "battle/BoutSkillEffectInfo.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <cstdio>

namespace jqv {

namespace {

constexpr float kArrive = 0.025f;
constexpr float kShake = 0.05f;
constexpr float kStay = 0.75f;
constexpr float kLeave = 0.1f;

// Arrives by `arrival` while growing and fading in, shakes by the four steps, stays, and leaves
// by `arrival` again, stretched to `leaveScale` while fading out.
engine::Sequence* slideShakeAndLeave(const engine::Vec2& arrival, const engine::Vec2 (&shakes)[4],
                                     const engine::Vec2& leaveScale)
{
    // The phases add up to 0.025 + 4 * 0.05 + 0.75 + 0.1 = 1.075 seconds. Both sets of shakes
    // passed in sum to zero, so the node holds where its arrival ended.
    return engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(kArrive, arrival),
                                engine::ScaleTo::create(kArrive, 1.0f), engine::FadeIn::create(kArrive)}),
         engine::MoveBy::create(kShake, shakes[0]), engine::MoveBy::create(kShake, shakes[1]),
         engine::MoveBy::create(kShake, shakes[2]), engine::MoveBy::create(kShake, shakes[3]),
         engine::Delay::create(kStay),
         engine::Spawn::create({engine::MoveBy::create(kLeave, arrival),
                                engine::ScaleTo::create(kLeave, leaveScale.x, leaveScale.y),
                                engine::FadeOut::create(kLeave)})});
}

} // namespace

DamageEffectGuard* DamageEffectGuard::create(int effectClass, int effectId, std::int32_t value,
                                             std::uint64_t target, float delay)
{
    auto* pEffect = new DamageEffectGuard();
    // The && stops at the first failure, so no sprite is requested for an effect whose base setup
    // failed.
    const bool ready = pEffect->initEffect(target, BoutSkillEffectInfo::BLOCK, delay, value) &&
                       pEffect->init(effectClass, effectId);
    return engine::finishCreate(pEffect, ready);
}

std::string DamageEffectGuard::getGuardMarkPath(int effectId)
{
    char path[64];
    std::snprintf(path, sizeof(path), "gui/Battle/dam_parts_02_%02d.dds", effectId);
    return path;
}

bool DamageEffectGuard::init(int effectClass, int effectId)
{
    addLoadingSprite(getBackgroundFilePath(effectClass, effectId), kPlateTag, 0);
    addLoadingSprite(getGuardMarkPath(effectId), kGuardTag, 0);
    return true;
}

void DamageEffectGuard::onActivate()
{
    setupDamageEffectPosition();
    runGuardAnimation();
    removeAfterLifeTime();
    setVisible(true);
}

void DamageEffectGuard::runGuardAnimation()
{
    engine::Node* pMark = getChildByTag(kGuardTag);
    engine::Node* pPlate = getChildByTag(kPlateTag);
    // One of the two sprites is enough to play the effect; with neither there is nothing to show.
    if (!pMark && !pPlate) {
        removeNow();
        return;
    }
    if (pMark) {
        animateMark(*pMark);
    }
    if (pPlate) {
        animatePlate(*pPlate);
    }
}

void DamageEffectGuard::animateMark(engine::Node& mark)
{
    mark.setVisible(true);
    mark.setOpacity(std::uint8_t{0});
    mark.setScaleX(1.5f);
    mark.setScaleY(0.0f);
    mark.setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The start offset cancels the arrival: -100 + 100 brings the mark to the origin, and the same
    // vector carries it on to +100 as it widens to three times its size.
    mark.setPosition(-100.0f, 0.0f);
    const engine::Vec2 shakes[4] = {{10.0f, 0.0f}, {-10.0f, 0.0f}, {5.0f, 0.0f}, {-5.0f, 0.0f}};
    mark.runAction(slideShakeAndLeave(engine::Vec2(100.0f, 0.0f), shakes, engine::Vec2(3.0f, 1.0f)));
}

void DamageEffectGuard::animatePlate(engine::Node& plate)
{
    plate.setVisible(true);
    plate.setOpacity(std::uint8_t{0});
    plate.setScale(0.0f);
    plate.setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Lands on the origin from (25, 100) and leaves towards (-25, -100), stretched in height
    // instead of width.
    plate.setPosition(25.0f, 100.0f);
    const engine::Vec2 shakes[4] = {{2.5f, 10.0f}, {-2.5f, -10.0f}, {1.25f, 5.0f}, {-1.25f, -5.0f}};
    plate.runAction(slideShakeAndLeave(engine::Vec2(-25.0f, -100.0f), shakes, engine::Vec2(1.0f, 3.0f)));
}

} // namespace jqv
