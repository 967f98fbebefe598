#pragma once

#include "item/equipment/port/EquipmentGrowPort.h"

namespace jqv {

// The equipment screens' grow fusion button and the grow base select: they open the grow material
// select for an item, and the base select closes it.
class FusionGrowMaterialSelectLink : public EquipmentGrowPort {
public:
    void openGrowMaterialSelect(const engine::Rect& rect, const uidItemUID& uid,
                                const std::shared_ptr<WorkingItemInventory>& inventory) override;
    void closeGrowMaterialSelect() override;
};

} // namespace jqv
