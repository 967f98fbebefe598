#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The invisible tap areas of the field.
class LayoutLayerGestureEvent : public LayoutLayer {
public:
    static LayoutLayerGestureEvent& getInstance();

    // The gesture areas' layer is its default content; terminating lets go of it.
    void addDefault() override;
    void removeDefault() override;
    void terminate() override;

private:
    LayoutLayerGestureEvent() = default;
};

} // namespace jqv
