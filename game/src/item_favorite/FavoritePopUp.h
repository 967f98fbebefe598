#pragma once

#include <functional>

namespace jqv::gui {
class Component;
}

// The opening and closing motions of the favourite windows.
namespace jqv::favorite::popup {

// The "PopUpDown" begin action on the body; without it the body shows at once.
void open(gui::Component& body);
// The "PopUpDown" end action on the body, then `onEnd`; without it `onEnd` runs at once, so a window
// never waits for a motion that cannot be made.
void close(gui::Component& body, const std::function<void()>& onEnd);
// Enabled and touchable, or disabled, untouchable and drawn in "gray".
void setActive(gui::Component* pPart, bool active);

} // namespace jqv::favorite::popup
