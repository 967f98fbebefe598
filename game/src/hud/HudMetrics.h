#pragma once

#include "gui/port/HudMetricsPort.h"

namespace jqv {

// What the GUI toolkit's widgets read of the HUD: its layout root and its notice pop-ups.
class HudMetrics : public HudMetricsPort {
public:
    engine::Size renderSize() override;
    bool isAnyPopupWindowPopped(int type) override;
};

} // namespace jqv
