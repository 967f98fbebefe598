/*
 * Holds the current target of one character and moves a lock-on ring in the bout's field towards
 * it. Each update checks that the target is still a living enemy and, while the status is free,
 * replaces a lost one through pickFrontEnemy(). A locked status keeps the target against other
 * requests and answers them with a refusal effect. Updates do nothing until activate() is called,
 * and terminate() has to take the ring out of the field.
 */
#include "battle/ui/TargetSelector.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEffectQueue.h"
#include "battle/BoutField.h"
#include "battle/BoutLockonEffect.h"
#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace jqv {

namespace {

BoutSystem* activeBout()
{
    return BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
}

const engine::Vec2 kProvokeOffset(0.0f, 100.0f);

} // namespace

TargetSelector* TargetSelector::create(BoutSystem& bout, std::uint64_t executor)
{
    auto* pSelector = new TargetSelector();
    return engine::finishCreate(pSelector, pSelector->init(bout, executor));
}

bool TargetSelector::init(BoutSystem& bout, std::uint64_t executor)
{
    m_pLockon = BoutLockonEffect::create();
    m_executor = executor;
    BoutField* pField = bout.getField();
    if (!m_pLockon || !pField) {
        return false;
    }
    const BoutCharacterManager* pManager = bout.getCharacterManager();
    if (const BoutCharacter* pExecutor = pManager ? pManager->getCharacterByCUID(executor) : nullptr) {
        // Starts the ring at the executor's home, from where update() glides it to the target. A
        // missing executor isn't a failure.
        m_pLockon->setPosition(pExecutor->getHomePosition());
    }
    pField->addObject(kLockOnPriority, m_pLockon.get());
    setTargetSelectorStatus(kTargetSelectorFree);
    return true;
}

std::string TargetSelector::toString(std::uint64_t characterUid)
{
    return "BoutCharUID{ high: " + std::to_string(characterUid >> 32) +
           ", low: " + std::to_string(characterUid & 0xffffffffu) + " }";
}

void TargetSelector::update()
{
    if (!m_active) {
        return;
    }
    // The lookup is const and changes the uid through its reference, so it works on a copy that is
    // then written back.
    std::uint64_t target = m_target;
    BoutCharacter* pTarget = getTargetAndResetUID(target, m_status == kTargetSelectorFree);
    m_target = target;
    if (!m_pLockon) {
        return;
    }
    if (!pTarget) {
        m_pLockon->setVisible(false);
        m_pLockon->decorate(kTargetSelectorFree);
        return;
    }
    m_pLockon->setVisible(true);
    const engine::Rect shadow = pTarget->getShadowRect();
    const engine::Vec2 aim(shadow.getMidX(), shadow.getMidY());
    const engine::Vec2 now = m_pLockon->getPosition();
    // Covers a quarter of the remaining distance per update, so the ring slows as it nears: for a
    // target 100 away it moves 25, then 18.75.
    m_pLockon->setPosition(now + (aim - now) * kGlide);
}

BoutCharacter* TargetSelector::getTargetAndResetUID(std::uint64_t& target, bool allowPick) const
{
    BoutSystem* pBout = activeBout();
    const BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr;
    if (!pManager) {
        return nullptr;
    }
    if (target != 0) {
        BoutCharacter* pKept = pManager->getCharacterByCUID(target);
        if (pKept && pKept->isEnemyObject() && !pKept->isDead()) {
            return pKept;
        }
    }
    // While picking isn't allowed, the uid is left as it is even though its character is dead or
    // gone.
    if (!allowPick) {
        return nullptr;
    }
    BoutCharacter* pPick = SkillSelectorManager::pickFrontEnemy(*pManager);
    target = pPick ? pPick->getBoutCharUID() : 0;
    return pPick;
}

void TargetSelector::setTargetCUID(std::uint64_t uid)
{
    // A lock holds only a target that is set. Locked on 7, a request for 9 leaves 7 in place and
    // plays the refusal effect on 9; locked with 0, the 9 is taken.
    if (m_status != kTargetSelectorLocked || m_target == 0) {
        m_target = uid;
    }
    if (m_target != uid) {
        playProvokeEffect(uid, kProvokeRefusal);
    }
}

void TargetSelector::setTargetSelectorStatus(TargetSelectorStatus status)
{
    m_status = status;
    if (m_pLockon) {
        m_pLockon->decorate(status);
    }
    if (status == kTargetSelectorLocked) {
        setTargetCUID(m_target);
        playProvokeEffect(m_target, kProvokeLock);
    }
}

// From start 1000 to castable 5000, a clock of 2000 gives 0.25. A clock before the start gives 0,
// even when the span is empty; otherwise an empty span counts as full.
void TargetSelector::setRecastRate(std::uint64_t now, std::uint64_t start, std::uint64_t castable)
{
    const auto elapsed = static_cast<float>(now - start);
    const auto span = static_cast<float>(castable - start);
    float rate = span != 0.0f ? elapsed / span : 1.0f;
    // Unsigned differences wrap when the clock lies before the gauge start.
    if (now < start) {
        rate = 0.0f;
    } else if (castable <= start || now >= castable) {
        rate = 1.0f;
    }
    if (m_pLockon) {
        m_pLockon->setRecastRate(std::clamp(rate, 0.0f, 1.0f));
    }
}

void TargetSelector::playProvokeEffect(std::uint64_t uid, int effectNumber) const
{
    BoutSystem* pBout = activeBout();
    BoutEffectQueue* pQueue = pBout ? pBout->getBoutEffectQueue() : nullptr;
    if (uid == 0 || !pQueue) {
        return;
    }
    std::array<char, 64> path{};
    // The number fills the path's three-digit field, so 1 ends it in 001.
    std::snprintf(path.data(), path.size(), kProvokeEffectPath, effectNumber);
    pQueue->addBoutEffect(path.data(), 0, uid, kProvokeOffset, 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, true,
                          false, false, battleProduction::kBPEffectType0, toString(uid), effectNumber != 0);
}

// Goes through the bout's SkillSelectorManager instead of touching m_target, so without an active
// bout nothing is cleared.
void TargetSelector::dumpTarget()
{
    BoutSystem* pBout = activeBout();
    if (SkillSelectorManager* pManager = pBout ? pBout->getSkillSelectorManager() : nullptr) {
        pManager->setCurrentTargetCUID(0);
    }
}

void TargetSelector::terminate()
{
    dumpTarget();
    if (m_pLockon) {
        m_pLockon->stopAllActions();
        // The field was given the ring in init(), so dropping m_pLockon alone would not take it
        // out of there.
        m_pLockon->removeFromParent(true);
        m_pLockon = nullptr;
    }
}

} // namespace jqv
