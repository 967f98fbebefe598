#pragma once

#include "item/equipment/port/EquipmentListGaragePort.h"

namespace jqv {

// The garage menu as the equipment list's garage button opens it.
class ItemGarageMenu final : public EquipmentListGaragePort {
public:
    bool isAvailable() const override { return true; }
    void openGarageMenu(const engine::Rect& rect, int openedBy) override;
};

} // namespace jqv
