/*
 * Keeps one arrow on the field layer, found again by its tag in each call, so no pointer to it is
 * held here. start creates it, update decides when it may follow another node, and close removes
 * it at once without a closing phase.
 */
#include "tutorial/player/TutorialPlayerApproachEnemy.h"

#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"

namespace jqv {

namespace {

constexpr float kRetargetSeconds = 1.0F;

} // namespace

void TutorialPlayerApproachEnemy::start(engine::Node* pTarget)
{
    TutorialHUD* pLayer = fieldLayer();
    if (!pLayer || isTutorialOver() || getTutorialArrow(pLayer, kTag)) {
        return;
    }
    pLayer->startTutorial(0.5F, TutorialArrow::kDirectionDown, 0, pTarget, engine::Vec2(0, -25), kTag);
}

void TutorialPlayerApproachEnemy::setFieldScale(float scale)
{
    if (TutorialArrow* pArrow = getTutorialArrow(fieldLayer(), kTag)) {
        pArrow->setScale(scale);
        pArrow->setOffset(engine::Vec2(10 * scale, -25 * scale));
    }
}

void TutorialPlayerApproachEnemy::update(engine::Node* pTarget, float dt)
{
    TutorialArrow* pArrow = getTutorialArrow(fieldLayer(), kTag);
    if (!pArrow) {
        return;
    }
    if (pTarget == pArrow->getTraceTarget()) {
        m_retargetTimer = 0.0F;
        return;
    }
    // Counts the time the given target has differed from the traced one, whichever node it is; one
    // call with the traced target sets it back to 0.
    m_retargetTimer += dt;
    if (m_retargetTimer > kRetargetSeconds) {
        pArrow->setTraceTarget(pTarget);
    }
}

void TutorialPlayerApproachEnemy::close()
{
    if (TutorialArrow* pArrow = getTutorialArrow(fieldLayer(), kTag)) {
        pArrow->removeFromParent(true);
    }
}

} // namespace jqv
