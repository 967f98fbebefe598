#pragma once

#include "base/port/FeaturePorts.h"
#include "gui/Gui.h"

#include "engine/math/Size.h"

namespace jqv {

// What the toolkit's widgets read of the HUD, which is built above the toolkit.
class HudMetricsPort {
public:
    static constexpr const char* kName = "HudMetricsPort";

    virtual ~HudMetricsPort() = default;

    // The content size of the HUD layout's render root; without the HUD, the design size.
    virtual engine::Size renderSize()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return gui::GetDefaultDesignSize();
    }
    // The visible area of a menu content window in design points.
    virtual engine::Size menuVisibleSize()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return engine::Size(720.0f, 1104.0f);
    }
    // Whether a notice pop-up of the kind (0 normal, 1 system) is shown; without the HUD none is.
    virtual bool isAnyPopupWindowPopped(int type)
    {
        static_cast<void>(type);
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
};

} // namespace jqv
