/*
 * Reuses the change-equipment window when one is already open, and creates it otherwise.
 */
#include "item_select/OpenChangeEquipmentUI.h"

#include "gui/WindowManager.h"

namespace jqv {

void OpenChangeEquipmentUI(const std::shared_ptr<WorkingItemInventory>& pInventory, const engine::Rect& rect,
                           const std::shared_ptr<ItemStatusCalculator>& pCalculator,
                           const std::shared_ptr<ItemStatusCalculator>& pDifferenceCalculator,
                           const std::shared_ptr<item::PvPEquipmentSet>& pPvPSet,
                           const std::shared_ptr<ChangeEquipment::Event>& pEvent)
{
    // Set before the branch, because both ways hand this same event on.
    pEvent->inventory = pInventory;
    if (const auto pOpen = gui::WindowManager::searchWindow<ChangeEquipment>()) {
        // The calculators go in before openUI(), so the window opens with the new ones. The
        // rectangle and PvP set are used only for a new window.
        pOpen->setCalculators(pCalculator, pDifferenceCalculator);
        pOpen->openUI(pEvent);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<ChangeEquipment>(nullptr, rect, pCalculator, pDifferenceCalculator,
                                                      pPvPSet, pEvent);
}

} // namespace jqv
