#pragma once

#include "item/port/EquipmentDetailFusionPort.h"

namespace jqv {

// The equipment detail window's way into fusion: its option release starts the option attach
// exchange, and its close closes the extend attach window.
class FusionEquipmentDetailLink : public EquipmentDetailFusionPort {
public:
    bool requestOptionAttach(const std::shared_ptr<ItemOne>& pItem,
                             const std::function<void(LotCore_Response*)>& onResponse,
                             const std::function<void()>& onEnd, bool needsFooterMenu) override;
    void closeExtendAttach() override;
};

} // namespace jqv
