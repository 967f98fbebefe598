#pragma once

#include "engine/math/Rect.h"

#include <functional>

namespace jqv::gui {
class Component;
class Window;
} // namespace jqv::gui

// The pop-up motions and placement that the item windows share.
namespace jqv::item::popup {

constexpr float kOpenSeconds = 0.4F;
constexpr float kCloseSeconds = 0.15F;

// The front HUD's target rectangle; the menu content design area without a HUD.
engine::Rect getTargetRect();
// Places a window in the target rectangle: anchor point (0.5, 1), bottom and horizontal centre, the
// rectangle's top edge as bottom margin, the view's size and the scale that fits it in.
void placeInTargetRect(gui::Window& window, const engine::Rect& rect, const engine::Size& viewSize);
// The "PopUpDown" begin action: the body starts hidden, transparent and scaled to 0, and the action
// is stepped once by 0 s. false when the named action is missing.
bool runOpen(gui::Component& body);
// The "PopUpDown" end action with "0.8f", then `onEnd`. false when the named action is missing.
bool runClose(gui::Component& body, std::function<void()> onEnd);
void fadeIn(gui::Component& backdrop, float seconds);
void fadeOut(gui::Component& backdrop, float seconds);

} // namespace jqv::item::popup
