#include "startup/HomePageFusion.h"

#include "item/fusion/FusionPendingResult.h"

namespace jqv {

void HomePageFusion::writeBackPendingFusionResult()
{
    fusion::checkNotHaveFusionResultItem({});
}

} // namespace jqv
