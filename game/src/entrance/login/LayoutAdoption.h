#pragma once

#include "gui/Component.h"

#include <string>

namespace jqv::login {

// The root of a layout script, with the factory brought up when needed; null when it cannot be built.
gui::Component* buildLayout(const std::string& path);
// Takes over the layout root's anchoring and position, then holds the root as a child component.
void adoptLayout(gui::Component& owner, gui::Component& layout);

} // namespace jqv::login
