/*
 * Keeps at most one arrow, found by kTag, on a field target. Both start and setFieldScale first
 * check whether the tutorial is over and then remove the arrow instead of updating it.
 */
#include "tutorial/player/TutorialPlayerReceiveQuest.h"

#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"

namespace jqv {

void TutorialPlayerReceiveQuest::start(engine::Node* pTarget)
{
    TutorialHUD* pLayer = fieldLayer();
    if (!pLayer) {
        return;
    }
    if (isTutorialOver()) {
        close();
        return;
    }
    if (!getTutorialArrow(pLayer, kTag)) {
        pLayer->startTutorial(0.5F, TutorialArrow::kDirectionUp, 2, pTarget, engine::Vec2(0, 100), kTag);
    }
}

void TutorialPlayerReceiveQuest::setFieldScale(float scale)
{
    if (isTutorialOver()) {
        close();
        return;
    }
    if (TutorialArrow* pArrow = getTutorialArrow(fieldLayer(), kTag)) {
        // Dividing by the scale keeps offset times scale at 150: at scale 0.5 the offset is 300.
        pArrow->setOffset(engine::Vec2(0, 150 / scale));
        pArrow->setScale(scale);
    }
}

void TutorialPlayerReceiveQuest::close()
{
    if (TutorialArrow* pArrow = getTutorialArrow(fieldLayer(), kTag)) {
        pArrow->removeFromParent(true);
    }
}

} // namespace jqv
