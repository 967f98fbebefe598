#pragma once

#include "engine/math/Rect.h"

#include <functional>

namespace jqv::gui {
class Component;
}

namespace jqv::quest {

// The quest board's pop-ups open with the toolkit's "PopUpDown" over 0.4 s and close over 0.15 s;
// a dimming backdrop, when there is one, fades with them.
constexpr const char* kPopUpActionName = "PopUpDown";
constexpr float kPopUpOpenSeconds = 0.4f;
constexpr float kPopUpCloseSeconds = 0.15f;

// The front HUD's content rectangle, or the menu content's design rectangle without a front HUD.
engine::Rect getPopUpTargetRect();

// Hides the body, shrinks it to nothing and runs the opening on it, its first step at once; false,
// with nothing changed, when the toolkit gives no opening. `beforeRun` runs once the opening exists.
bool runPopUpOpen(gui::Component& body, gui::Component* pBackdrop, const std::function<void()>& beforeRun);
// Runs the closing on the body, then `onEnd`; false, with nothing changed, without a closing.
bool runPopUpClose(gui::Component& body, gui::Component* pBackdrop, std::function<void()> onEnd);

} // namespace jqv::quest
