#pragma once

#include "item/equipment/port/EquipmentGrowPort.h"

namespace jqv {

// The equipment screens' grow fusion button: it opens the grow material select for the item.
class FusionGrowMaterialSelectLink : public EquipmentGrowPort {
public:
    void openGrowMaterialSelect(const engine::Rect& rect, const uidItemUID& uid,
                                const std::shared_ptr<WorkingItemInventory>& inventory) override;
};

} // namespace jqv
