#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace jqv::gui {
class Component;
}

// What the fusion result windows share in their opening: the panel's pop-up with its sound, and the
// front HUD's main menu held while a result shows.
namespace jqv::fusion_result {

// Whether the main menu's buttons take touches; without a front HUD nothing changes.
void setMainMenuTouch(bool enabled);
// Pops `panel` up, plays the opening sound and holds the main menu; `opened` runs on `window`'s
// scheduler under `key` after `seconds`, or at once when the panel has no opening action.
void openPanel(engine::Node& window, gui::Component& panel, float seconds, const std::string& key,
               const std::string& sound, const std::function<void()>& opened);

} // namespace jqv::fusion_result
