/*
 * Gives six interaction and lifetime moments a default: each creator ignores its duration and
 * arguments and hands back null, so a derived spawner overrides just the moments it animates, and
 * a caller has to accept null for the others.
 */
#include "gui/IEventActionSpawner.h"

namespace jqv::gui {

engine::FiniteTimeAction* IEventActionSpawner::createTouchDownAction(float, const Arguments*) const
{
    return nullptr;
}

engine::FiniteTimeAction* IEventActionSpawner::createTouchUpAction(float, const Arguments*) const
{
    return nullptr;
}

engine::FiniteTimeAction* IEventActionSpawner::createTouchCancelAction(float, const Arguments*) const
{
    return nullptr;
}

engine::FiniteTimeAction* IEventActionSpawner::createTouchHoldAction(float, const Arguments*) const
{
    return nullptr;
}

engine::FiniteTimeAction* IEventActionSpawner::createBeginAction(float, const Arguments*) const
{
    return nullptr;
}

engine::FiniteTimeAction* IEventActionSpawner::createEndAction(float, const Arguments*) const
{
    return nullptr;
}

} // namespace jqv::gui
