#pragma once

#include "network/port/FeaturePorts.h"

#include <functional>
#include <memory>

namespace jqv {

class ItemOne;

// The equipment detail window as the garage lists open it: the item with its garage stock count
// and no command buttons. Until the detail window is wired no window opens.
class GarageEquipmentDetailPort {
public:
    static constexpr const char* kName = "GarageEquipmentDetailPort";

    virtual ~GarageEquipmentDetailPort() = default;

    // `onClose` runs when the detail window closes.
    virtual void openDetail(const std::shared_ptr<ItemOne>& /*pItem*/,
                            const std::function<void()>& /*onClose*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
