#include "gui/lua/ScriptObjects.h"

#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

namespace jqv::gui {
namespace {

// tolua++ maps each native pointer to its one userdata in a weak table, kept in the metatable of the
// class family or, for older states, in the registry.
bool pushUserdataBox(lua_State* pState)
{
    luaL_getmetatable(pState, "jqv::gui::Component");
    if (!lua_istable(pState, -1)) {
        return false;
    }
    lua_pushstring(pState, "tolua_ubox");
    lua_rawget(pState, -2);
    if (!lua_istable(pState, -1)) {
        lua_pop(pState, 1);
        lua_pushstring(pState, "tolua_ubox");
        lua_rawget(pState, LUA_REGISTRYINDEX);
    }
    return lua_istable(pState, -1);
}

} // namespace

void forgetScriptObject(const void* pObject)
{
    if (!engine::lua::LuaEngine::hasInstance()) {
        return;
    }
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    const int top = lua_gettop(pState);
    if (pushUserdataBox(pState)) {
        const int box = lua_gettop(pState);
        lua_pushlightuserdata(pState, const_cast<void*>(pObject));
        lua_rawget(pState, box);
        if (auto* pSlot = static_cast<void**>(lua_touserdata(pState, -1))) {
            *pSlot = nullptr;
        }
        // A new object at the same address gets a userdata of its own type.
        lua_pushlightuserdata(pState, const_cast<void*>(pObject));
        lua_pushnil(pState);
        lua_rawset(pState, box);
    }
    lua_settop(pState, top);
}

} // namespace jqv::gui
