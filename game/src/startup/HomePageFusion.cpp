/*
 * Forwards the home page's write-back step to the fusion module's check.
 */
#include "startup/HomePageFusion.h"

#include "item_fusion/FusionPendingResult.h"

namespace jqv {

void HomePageFusion::writeBackPendingFusionResult()
{
    fusion::checkNotHaveFusionResultItem({});
}

} // namespace jqv
