#pragma once

#include <cstddef>

namespace jqv::gui {
class Component;
class Scroller;
} // namespace jqv::gui

// The entrance of the sixth-sense pages' grids: the first screen of views is laid out at once, and
// each view then fades in with the "IconStageIn" action.
namespace jqv::sixth_sense::stage_in {

inline constexpr const char* kActionName = "IconStageIn";
inline constexpr float kDuration = 0.2f;

// Shows the scroller at its first entry, builds and places the views of its first screen, and gives
// it back its visibility.
void layOutFirstScreen(gui::Scroller& scroller);
// Hides the view and runs the stage-in on it; a delay of 0 starts at once.
void run(gui::Component& view, float delay);
// Runs the stage-in on the view without arguments (the action's own timing).
void run(gui::Component& view);

} // namespace jqv::sixth_sense::stage_in
