/*
 * Forwards the request from the equipment screens to FusionGrowMaterialSelect::createOrOpen, which
 * reuses an open window or has one created.
 */
#include "item_fusion/grow/FusionGrowMaterialSelectLink.h"

#include "item_fusion/grow/FusionGrowMaterialSelect.h"

namespace jqv {

void FusionGrowMaterialSelectLink::openGrowMaterialSelect(
    const engine::Rect& rect, const uidItemUID& uid, const std::shared_ptr<WorkingItemInventory>& inventory)
{
    FusionGrowMaterialSelect::createOrOpen(rect, uid, inventory);
}

} // namespace jqv
