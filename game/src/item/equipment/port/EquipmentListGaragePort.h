#pragma once

#include "base/port/FeaturePorts.h"

#include "engine/math/Rect.h"

namespace jqv {

// The garage menu as the equipment list opens it. Until the garage is wired it is absent: the list's
// garage button stays disabled and nothing opens.
class EquipmentListGaragePort {
public:
    static constexpr const char* kName = "EquipmentListGaragePort";
    // The opened-by value of the equipment list: the menu opens the list again when it closes.
    static constexpr int kOpenedByEquipmentList = 1;

    virtual ~EquipmentListGaragePort() = default;

    virtual bool isAvailable() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual void openGarageMenu(const engine::Rect& /*rect*/, int /*openedBy*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
