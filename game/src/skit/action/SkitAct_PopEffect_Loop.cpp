/*
 * Leaves the repeat callback unset, so the effect isn't paused there.
 */
#include "skit/action/SkitAct_PopEffect_Loop.h"

namespace jqv {

void SkitAct_PopEffect_Loop::setRepeat()
{
}

} // namespace jqv
