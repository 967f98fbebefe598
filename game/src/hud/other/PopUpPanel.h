#pragma once

#include <functional>

namespace jqv::gui {
class Component;
class Window;
} // namespace jqv::gui

// The "PopUpDown" animation of a pop-up panel, shared by the small windows of the other page.
namespace jqv::other {

constexpr const char* kPopUpActionName = "PopUpDown";
constexpr float kPopUpDuration = 0.4f;
constexpr float kPopDownDuration = 0.15f;

// Grows the panel in from nothing; false, changing nothing, without the animation.
bool popUpPanel(gui::Component* pPanel);
// Shrinks the panel away and then calls `onEnd`; false, calling nothing, without the animation.
bool popDownPanel(gui::Component* pPanel, const std::function<void()>& onEnd);
// Shrinks the window's panel away, then hides the window's layout and closes the window, which is
// kept alive until then; false, closing nothing, without the animation.
bool popDownAndClose(gui::Window& window, gui::Component* pPanel, gui::Component* pLayout);

} // namespace jqv::other
