/*
 * Supplies the HUD with battle widgets by building the concrete classes and returning them as base
 * types. The graphics level goes the other way, from the HUD into the battle's static setting.
 */
#include "startup/adapters/hud/HudBattleWidgets.h"

#include "battle/BattleGraphicsSetting.h"
#include "battle/ui/DeathLimitCounter.h"
#include "battle/ui/EPStatusBar.h"
#include "battle/ui/RemainingLivesCounter.h"
#include "battle/ui/continuous/ContinuousBattleMilestone.h"

namespace jqv {

gui::Component* HudBattleWidgets::createContinousMilestone(int count)
{
    return ContinuousBattleMilestone::create(count);
}

BattleCounterPart* HudBattleWidgets::createDeathLimitCounter(unsigned deaths, unsigned limit)
{
    return DeathLimitCounter::create(deaths, limit);
}

// Lives and maximum reach the counter as given; no clamping or comparison happens on the way.
BattleCounterPart* HudBattleWidgets::createRemainingLivesCounter(int resourceType, unsigned lives,
                                                                 unsigned maximum)
{
    return RemainingLivesCounter::create(resourceType, lives, maximum);
}

EPStatusBarPart* HudBattleWidgets::createEPStatusBar()
{
    return EPStatusBar::create();
}

void HudBattleWidgets::setBattleGraphicsLevel(int level)
{
    BattleGraphicsSetting::setBattleGraphicsLevel(level);
}

} // namespace jqv
