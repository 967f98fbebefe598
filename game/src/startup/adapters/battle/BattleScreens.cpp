/*
 * Lets the battle drive its milestone screen through plain gui components. Each milestone call
 * first casts the component back to the concrete type, and one of another type is tolerated:
 * commands are ignored and queries give a neutral answer. The two create functions hand out new
 * screens as base pointers.
 */
#include "startup/adapters/battle/BattleScreens.h"

#include "battle/ui/BoutResultWindowDeathLimit.h"
#include "battle/ui/continuous/ContinuousBattleCounter.h"
#include "battle/ui/continuous/ContinuousBattleMilestone.h"

#include <algorithm>
#include <climits>

namespace jqv {

namespace {

ContinuousBattleMilestone* milestoneOf(gui::Component& component)
{
    return dynamic_cast<ContinuousBattleMilestone*>(&component);
}

} // namespace

bool BattleScreens::isMilestoneReady(gui::Component& milestone) const
{
    const ContinuousBattleMilestone* pMilestone = milestoneOf(milestone);
    // A component that is no milestone counts as ready, so a caller waiting for the scroll-in is
    // not held up by it.
    return !pMilestone || pMilestone->isScrollInComplete();
}

int BattleScreens::getMilestoneFlagCount(gui::Component& milestone) const
{
    const ContinuousBattleMilestone* pMilestone = milestoneOf(milestone);
    // The size is capped at INT_MAX before the cast, so a huge count cannot turn negative.
    return pMilestone ? static_cast<int>(std::min<std::size_t>(pMilestone->getFlags().size(), INT_MAX)) : 0;
}

void BattleScreens::addMilestoneFlag(gui::Component& milestone, const GmClProto::t_CharShape& shape,
                                     bool enterable, int index, int zOrder)
{
    // The index is checked before the cast to unsigned, where -1 would become 4294967295 with a
    // 32-bit int.
    if (ContinuousBattleMilestone* pMilestone = milestoneOf(milestone); pMilestone && index >= 0) {
        pMilestone->addFlag(shape, enterable, static_cast<unsigned>(index), zOrder);
    }
}

void BattleScreens::triggerMilestoneBattle(gui::Component& milestone, int battlesLeft)
{
    if (ContinuousBattleMilestone* pMilestone = milestoneOf(milestone)) {
        pMilestone->triggerBattle(battlesLeft);
    }
}

void BattleScreens::triggerMilestoneFadeToNewBout(gui::Component& milestone)
{
    if (ContinuousBattleMilestone* pMilestone = milestoneOf(milestone)) {
        pMilestone->triggerFadeToNewBout();
    }
}

void BattleScreens::congratMilestoneResult(gui::Component& milestone)
{
    if (ContinuousBattleMilestone* pMilestone = milestoneOf(milestone)) {
        pMilestone->congratResult();
    }
}

gui::Component* BattleScreens::createContinuousBattleCounter(int battlesLeft)
{
    return ContinuousBattleCounter::create(battlesLeft);
}

gui::Component* BattleScreens::createDeathLimitResultWindow()
{
    return BoutResultWindowDeathLimit::create();
}

} // namespace jqv
