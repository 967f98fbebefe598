/*
 * Forwards the grow port's open and close calls to the grow material select window, keeping no
 * state; the close finds the window by its type alone.
 */
#include "item/fusion/grow/FusionGrowMaterialSelectLink.h"

#include "gui/WindowManager.h"
#include "item/fusion/grow/FusionGrowMaterialSelect.h"

namespace jqv {

void FusionGrowMaterialSelectLink::openGrowMaterialSelect(
    const engine::Rect& rect, const uidItemUID& uid, const std::shared_ptr<WorkingItemInventory>& inventory)
{
    FusionGrowMaterialSelect::createOrOpen(rect, uid, inventory);
}

void FusionGrowMaterialSelectLink::closeGrowMaterialSelect()
{
    gui::WindowManager::executeCloseWindow<FusionGrowMaterialSelect>();
}

} // namespace jqv
