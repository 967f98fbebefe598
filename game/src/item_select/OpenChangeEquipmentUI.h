#pragma once

#include "item_change/ChangeEquipment.h"

#include "engine/math/Rect.h"

#include <memory>

namespace jqv {

// Hands the event its inventory and opens the change-equipment screen with it: the open one takes the
// new calculators and event and comes to the front, otherwise one is created in the rectangle.
void OpenChangeEquipmentUI(const std::shared_ptr<WorkingItemInventory>& pInventory, const engine::Rect& rect,
                           const std::shared_ptr<ItemStatusCalculator>& pCalculator,
                           const std::shared_ptr<ItemStatusCalculator>& pDifferenceCalculator,
                           const std::shared_ptr<item::PvPEquipmentSet>& pPvPSet,
                           const std::shared_ptr<ChangeEquipment::Event>& pEvent);

} // namespace jqv
