/*
 * Starts the fusion module's check for a pending result, with an empty argument.
 */
#include "startup/adapters/hud/HudFusionHomePage.h"

#include "item_fusion/FusionPendingResult.h"

namespace jqv {

void HudFusionHomePage::writeBackPendingFusionResult()
{
    fusion::checkNotHaveFusionResultItem({});
}

} // namespace jqv
