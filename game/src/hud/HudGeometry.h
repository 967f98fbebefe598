#pragma once

#include "gui/port/HudGeometryPort.h"
#include "hud/HUDLayoutManager.h"

namespace jqv {

// The HUD's answers to the toolkit's geometry questions, installed at start-up.
class HudGeometry final : public HudGeometryPort {
public:
    engine::Size renderSize() override { return HUDLayoutManager::renderSize(); }
};

} // namespace jqv
