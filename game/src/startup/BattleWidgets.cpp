/*
 * Makes the battle's widgets for the HUD by forwarding to the create function of the matching
 * class, and passes the graphics level on to the battle graphics setting. Arguments and results go
 * through unchanged, a null widget included, and nothing is kept here between calls.
 */
#include "startup/BattleWidgets.h"

#include "battle/BattleGraphicsSetting.h"
#include "battle/ui/DeathLimitCounter.h"
#include "battle/ui/EPStatusBar.h"
#include "battle/ui/RemainingLivesCounter.h"
#include "battle/ui/continuous/ContinuousBattleMilestone.h"

namespace jqv {

gui::Component* BattleWidgets::createContinousMilestone(int count)
{
    return ContinuousBattleMilestone::create(count);
}

BattleCounterPart* BattleWidgets::createDeathLimitCounter(unsigned deaths, unsigned limit)
{
    return DeathLimitCounter::create(deaths, limit);
}

BattleCounterPart* BattleWidgets::createRemainingLivesCounter(int resourceType, unsigned lives,
                                                              unsigned maximum)
{
    return RemainingLivesCounter::create(resourceType, lives, maximum);
}

EPStatusBarPart* BattleWidgets::createEPStatusBar()
{
    return EPStatusBar::create();
}

void BattleWidgets::setBattleGraphicsLevel(int level)
{
    BattleGraphicsSetting::setBattleGraphicsLevel(level);
}

} // namespace jqv
