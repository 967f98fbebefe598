/*
 * Runs the shared life of a battle pop-up from creation to removal. Setup stores the target and
 * delay through initEffect and starts pictures through addLoadingSprite; onEnter then schedules
 * update, which counts the delay down and calls onActivate once no picture is pending. From there
 * a kind can place itself with setupDamageEffectPosition and end itself with removeAfterLifeTime,
 * while update goes on holding the pop-up inside the visible rectangle.
 */
#include "battle/DamageEffectBase.h"

#include "battle/BattleRandom.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutField.h"
#include "battle/BoutSkillEffectInfo.h"
#include "battle/BoutSystem.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace jqv {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kRiseAboveTarget = 50.0f;
constexpr float kGuardSideShift = 25.0f;
constexpr float kPushDistance = 35.0f;
constexpr float kCriticalPushDistance = 70.0f;
constexpr int kMaxPushes = 5;

} // namespace

// Both numbers are padded to two digits, so class 2 and id 7 give gui/Battle/dam_base_02_07.dds;
// 64 bytes are enough for any two ints.
std::string DamageEffectBase::getBackgroundFilePath(int effectClass, int effectId)
{
    char path[64];
    std::snprintf(path, sizeof(path), "gui/Battle/dam_base_%02d_%02d.dds", effectClass, effectId);
    return path;
}

BoutSystem* DamageEffectBase::bout()
{
    return BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
}

bool DamageEffectBase::initEffect(std::uint64_t target, std::int32_t type, float delay, std::int32_t value)
{
    if (!BoutObjectBase::init()) {
        return false;
    }
    m_target = target;
    m_type = type;
    m_delay = delay;
    m_value = value;
    setVisible(false);
    return true;
}

void DamageEffectBase::addLoadingSprite(const std::string& path, int tag, int zOrder)
{
    Sprite* pSprite =
        Sprite::create(path, this, static_cast<Sprite::LoadCallback>(&DamageEffectBase::onLoadSprite));
    if (!pSprite) {
        return;
    }
    // Counted after the null check, so a picture that cannot be created does not hold back
    // activation.
    ++m_pendingImages;
    pSprite->setVisible(false);
    addChild(pSprite, zOrder, tag);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): Sprite::LoadCallback fixes the signature
void DamageEffectBase::onLoadSprite(Sprite*, std::shared_ptr<Resource>)
{
    m_pendingImages = std::max(0, m_pendingImages - 1);
}

void DamageEffectBase::onEnter()
{
    BoutObjectBase::onEnter();
    scheduleUpdateWithPriority(kUpdatePriority);
}

void DamageEffectBase::onExit()
{
    unscheduleUpdate();
    BoutObjectBase::onExit();
}

void DamageEffectBase::update(float time)
{
    if (!m_activated) {
        // Delay and loading run side by side: with a delay of 0.2 and updates of 0.1, two updates
        // use the delay up and the third activates, or a later one if a picture is still pending.
        if (m_delay <= 0.0f && m_pendingImages == 0) {
            m_delay = 0.0f;
            m_activated = true;
            const engine::RefPtr<DamageEffectBase> pKeep(this);
            onActivate();
        } else {
            m_delay -= time;
        }
    }
    keepOnScreen();
}

void DamageEffectBase::keepOnScreen()
{
    // A target of 0 turns the clamping off. Otherwise the visible rectangle must be at least 100
    // wide, because std::clamp needs its lower bound not to exceed the upper one.
    BoutSystem* pBout = m_target != 0 ? bout() : nullptr;
    if (!pBout) {
        return;
    }
    const engine::Rect visible = pBout->getVisibleRect();
    setPositionX(
        std::clamp(getPositionX(), visible.getMinX() + kScreenMargin, visible.getMaxX() - kScreenMargin));
}

bool DamageEffectBase::isTargetEnemy() const
{
    BoutSystem* pBout = bout();
    const BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr;
    const BoutCharacter* pTarget = pManager ? pManager->getCharacterByCUID(m_target) : nullptr;
    return pTarget && pTarget->isEnemyObject();
}

void DamageEffectBase::setupDamageEffectPosition()
{
    BoutSystem* pBout = bout();
    const BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr;
    // The field is checked here because pushedOffOthers uses it without a check; if anything is
    // missing, the pop-up keeps its current position.
    const BoutCharacter* pTarget =
        pManager && pBout->getField() ? pManager->getCharacterByCUID(m_target) : nullptr;
    if (!pTarget) {
        return;
    }
    // The angle shifts the point by at most 1 unit per axis, which varies the direction in which
    // nearby pop-ups push it.
    const auto angle = static_cast<float>(BattleRandom::uniform() * kTwoPi);
    const engine::Vec2 target = pTarget->getPosition();
    if (m_type == BoutSkillEffectInfo::BLOCK) {
        const float side = pTarget->isEnemyObject() ? -kGuardSideShift : kGuardSideShift;
        setPosition(target.x + side, target.y + std::cos(angle) + kRiseAboveTarget);
        return;
    }
    setPosition(pushedOffOthers(
        engine::Vec2(target.x + std::sin(angle), target.y + std::cos(angle) + kRiseAboveTarget)));
}

// Walks the pop-ups shown in this pop-up's layer and pushes the point off the first one too close,
// starting over after each push; a pop-up exactly at the point pushes it straight up.
engine::Vec2 DamageEffectBase::pushedOffOthers(engine::Vec2 point) const
{
    BoutSystem* pBout = bout();
    const engine::Node* pLayer = pBout->getField()->getLayer(kDisplayPriority);
    if (!pLayer) {
        return point;
    }
    const float reach = m_type == BoutSkillEffectInfo::CRITICAL ? kCriticalPushDistance : kPushDistance;
    // Neighbours can push the point back and forth, so the limit guarantees an end; after the
    // fifth push the point is returned without another check.
    for (int pushes = 0; pushes < kMaxPushes;) {
        bool pushed = false;
        for (const engine::Node* pOther : pLayer->getChildren()) {
            const engine::Vec2 away = point - pOther->getPosition();
            const float distance = std::hypot(away.x, away.y);
            if (distance >= reach) {
                continue;
            }
            const engine::Vec2 direction = distance > 0.0f
                                               ? engine::Vec2(away.x / distance, away.y / distance)
                                               : engine::Vec2(0.0f, 1.0f);
            // The full reach is added to the distance already there: a point 20 above another
            // pop-up, with a reach of 35, ends 55 above it.
            point = point + engine::Vec2(direction.x * reach, direction.y * reach);
            pushed = true;
            break;
        }
        if (!pushed) {
            break;
        }
        ++pushes;
    }
    return point;
}

void DamageEffectBase::removeAfterLifeTime()
{
    const engine::RefPtr<DamageEffectBase> pKeep(this);
    runAction(engine::Sequence::create(
        {engine::Delay::create(kLifeTime), engine::Call::create([pKeep] { pKeep->removeNow(); })}));
}

void DamageEffectBase::removeNow()
{
    // Leaving the parent may drop the last other reference, so this one delays destruction until
    // the function returns.
    const engine::RefPtr<DamageEffectBase> pKeep(this);
    removeFromParent(true);
}

} // namespace jqv
