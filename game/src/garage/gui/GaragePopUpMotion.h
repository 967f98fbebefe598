#pragma once

#include <functional>

namespace jqv::gui {
class Component;
} // namespace jqv::gui

// The garage pop-ups' shared motion: a black curtain fading behind a frame that pops up and drops
// with the "PopUpDown" action.
namespace jqv::garage::popup {

// Curtain and frame start transparent; the curtain fades in and the frame pops up.
void runOpen(gui::Component& curtain, gui::Component& frame, float seconds);
// The curtain fades out and the frame drops, then `finished` runs after `pause`. false, with
// nothing started, when the "PopUpDown" action is missing.
bool runClose(gui::Component& curtain, gui::Component& frame, float seconds, float pause,
              std::function<void()> finished);

} // namespace jqv::garage::popup
