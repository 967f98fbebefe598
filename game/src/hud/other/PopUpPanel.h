#pragma once

#include <functional>

namespace jqv::gui {
class Component;
}

// The "PopUpDown" animation of a pop-up panel, shared by the small windows of the other page.
namespace jqv::other {

constexpr const char* kPopUpActionName = "PopUpDown";
constexpr float kPopUpDuration = 0.4f;
constexpr float kPopDownDuration = 0.15f;

// Grows the panel in from nothing; false, changing nothing, without the animation.
bool popUpPanel(gui::Component* pPanel);
// Shrinks the panel away and then calls `onEnd`; false, calling nothing, without the animation.
bool popDownPanel(gui::Component* pPanel, const std::function<void()>& onEnd);

} // namespace jqv::other
