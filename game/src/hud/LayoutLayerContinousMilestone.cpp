/*
 * Shows one milestone at a time and stores no pointer to it: the tag on the target's child is the
 * only record, so emptying the layer also forgets it.
 */
#include "hud/LayoutLayerContinousMilestone.h"

#include "gui/Component.h"
#include "hud/port/BattleWidgetsPort.h"

namespace jqv {

LayoutLayerContinousMilestone& LayoutLayerContinousMilestone::getInstance()
{
    static LayoutLayerContinousMilestone s_instance;
    return s_instance;
}

bool LayoutLayerContinousMilestone::createMilestone(int count)
{
    // Tested before creation, so that no widget is made that could not be shown.
    if (!getTarget() || getMilestone()) {
        return false;
    }
    gui::Component* pMilestone = FeaturePorts::get<BattleWidgetsPort>().createContinousMilestone(count);
    if (!pMilestone) {
        return false;
    }
    pMilestone->setTag(kMilestoneTag);
    return addChildComponent(pMilestone);
}

gui::Component* LayoutLayerContinousMilestone::getMilestone() const
{
    gui::Component* pTarget = getTarget();
    return pTarget ? pTarget->findChildComponentByTag(kMilestoneTag) : nullptr;
}

void LayoutLayerContinousMilestone::deleteMilestone()
{
    if (getMilestone()) {
        renderClear();
    }
}

} // namespace jqv
