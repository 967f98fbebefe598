#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>

namespace jqv::gui {
class SolidColorRectangle;
class Window;
} // namespace jqv::gui

// What the two layout-driven hand-over windows share: their layout, backdrop and animations.
namespace jqv::handover {

constexpr float kOpenDuration = 0.4f;
constexpr float kCloseDuration = 0.15f;

// Fills the window and builds the layout scaled to the window's size; null when it cannot.
engine::RefPtr<gui::Component> buildLayout(gui::Window& window, const char* layoutFile,
                                           const engine::Size& size, float& scale);
// A black backdrop at alpha 128 over the whole window, taking its touches; added before the layout.
gui::SolidColorRectangle* addBackdrop(gui::Window& window);
// The "PopUpDown" animations of the layout root; false without them.
bool runOpen(gui::Component& root, float scale);
// Places the window at its anchor, then hides the layout root and runs its opening.
void openLayout(gui::Window& window, gui::Component& root, float scale);
bool runClose(gui::Component& root, const std::function<void()>& onEnd);
// A window's answer to a shutdown: ready when idle, busy while closing, and 2 while it waits on the server.
int shutdownStatus(bool idle, bool closing);

} // namespace jqv::handover
