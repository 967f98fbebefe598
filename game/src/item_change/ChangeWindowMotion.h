#pragma once

#include <functional>

namespace jqv::gui {
class Component;
} // namespace jqv::gui

// The pop-up motions of the change and list screens' windows.
namespace jqv::item::change {

constexpr float kCloseSeconds = 0.15F;

// The "PopUpDown" end action of 0.15 s without arguments, then `onEnd`, stepped once by 0 s. false
// when the named action is missing; the body is left as it is then.
bool runPopUpClose(gui::Component& body, std::function<void()> onEnd);

} // namespace jqv::item::change
