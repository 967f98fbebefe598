#pragma once

#include "gui/lua/GuiLuaSupport.h"

#include "engine/lua/LuaEngine.h"
#include "testing/files/SourcePath.h"

#include <fstream>
#include <sstream>
#include <string>

// The HUD's fixture layouts, run by a fresh Lua engine with the toolkit's bindings.
namespace hudlayouts {

inline std::string text(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/" + name);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void openLua()
{
    engine::lua::LuaEngine::destroyInstance();
    tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
}

} // namespace hudlayouts
