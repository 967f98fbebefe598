#pragma once

#include <functional>

namespace jqv::gui {
class Component;
}

// The gift box pop-ups' opening and closing with the "PopUpDown" action, each stepped once by 0 so
// the first frame already shows the start of the motion.
namespace jqv::gift::popup {

constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.15f;

// Hides the body, turns it transparent at scale 0 and runs the opening; nothing without the action.
void playOpen(gui::Component& body);
// Runs the closing, then `finished`; false, with nothing started, without the action.
bool playClose(gui::Component& body, std::function<void()> finished);

} // namespace jqv::gift::popup
