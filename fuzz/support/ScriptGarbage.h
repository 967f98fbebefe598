#pragma once

#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

namespace fuzzsupport {

// Collects what the layout scripts of one input left unreachable, so that the input ends having
// freed what it made and the leak check has nothing to look for.
inline void collectScriptGarbage()
{
    lua_gc(engine::lua::LuaEngine::getInstance()->state(), LUA_GCCOLLECT, 0);
}

} // namespace fuzzsupport
