#pragma once

#include "item/port/EquipmentDetailFusionPort.h"

namespace jqv {

// The equipment detail window's way into fusion: the fusion screens are there, so the window may
// offer its grow fusion button; its option release starts the option attach exchange, and its close
// closes the extend attach window.
class FusionEquipmentDetailLink : public EquipmentDetailFusionPort {
public:
    bool isAvailable() const override { return true; }
    bool requestOptionAttach(const std::shared_ptr<ItemOne>& pItem,
                             const std::function<void(LotCore_Response*)>& onResponse,
                             const std::function<void()>& onEnd, bool needsFooterMenu) override;
    void closeExtendAttach() override;
};

} // namespace jqv
