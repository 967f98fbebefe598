#pragma once

#include "base/port/FeaturePorts.h"
#include "item/ItemUID.h"

#include "engine/math/Rect.h"

#include <memory>

namespace jqv {

class WorkingItemInventory;

// The grow fusion's material selection, opened for an item from the equipment screens. Until it is
// wired nothing opens.
class EquipmentGrowPort {
public:
    static constexpr const char* kName = "EquipmentGrowPort";

    virtual ~EquipmentGrowPort() = default;

    virtual void openGrowMaterialSelect(const engine::Rect& /*rect*/, const uidItemUID& /*uid*/,
                                        const std::shared_ptr<WorkingItemInventory>& /*inventory*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
