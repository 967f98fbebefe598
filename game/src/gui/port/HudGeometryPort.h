#pragma once

#include "system/port/FeaturePorts.h"

#include "engine/math/Size.h"

namespace jqv {

// What the toolkit's widgets read of the HUD, which is built above them.
class HudGeometryPort {
public:
    static constexpr const char* kName = "HudGeometryPort";
    // The visible area of a menu content window in design points.
    static constexpr float kMenuVisibleWidth = 720.0f;
    static constexpr float kMenuVisibleHeight = 1104.0f;

    virtual ~HudGeometryPort() = default;

    // The HUD root's size in points; without the HUD there is no root, so zero.
    virtual engine::Size renderSize()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return engine::Size();
    }
    // The same for every menu content window, with or without the HUD.
    virtual engine::Size menuVisibleSize() { return engine::Size(kMenuVisibleWidth, kMenuVisibleHeight); }
};

} // namespace jqv
