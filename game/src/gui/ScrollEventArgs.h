#pragma once

#include "gui/EventArgs.h"

namespace jqv::gui {

// What a scroll area tells its kEvent_Change handlers: where the content now is along the axis and
// how far it went, both as offsets from the start clamped to the content's length.
class ScrollEventArgs : public EventArgs {
public:
    // 1 after the content moved to a new place, 0 when it hit a limit while gliding.
    static constexpr int kMarkerLimit = 0;
    static constexpr int kMarkerMoved = 1;

    // Autoreleased.
    static ScrollEventArgs* create(int marker, float position, float delta);

    int marker;
    float position;
    float delta;

protected:
    ScrollEventArgs(int marker, float position, float delta);
    ~ScrollEventArgs() override = default;
};

} // namespace jqv::gui
