#pragma once

#include "platform_hud/sns/port/ReceiptNotifyPort.h"

namespace jqv {

// The share window's switch of the invitation reward notification, kept by the back HUD, which
// updates its share reward icon on every change.
class PlatformHudBackHud final : public sns::ReceiptNotifyPort {
public:
    bool loadReceiptNotifyEnabled() override;
    // Logged and dropped when the back HUD cannot be made.
    void saveReceiptNotifyEnabled(bool enabled) override;
};

} // namespace jqv
