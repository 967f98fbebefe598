#pragma once

#include "garage/port/GarageEquipmentDetailPort.h"

namespace jqv {

// The equipment detail window as the garage lists open it: the item with its garage stock count,
// no command buttons and the option release refused.
class GarageDetailWindows final : public GarageEquipmentDetailPort {
public:
    void openDetail(const std::shared_ptr<ItemOne>& pItem, const std::function<void()>& onClose) override;
};

} // namespace jqv
