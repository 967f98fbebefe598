#pragma once

namespace jqv::gui {

// The Lua functions every layout file builds its window with: createGUIComponent and one builder
// per component type, run once on the Lua engine when the window factory starts.
extern const char* const s_guiHelperScript;

} // namespace jqv::gui
