#include "engine/lua/ToluaOwnership.h"

#include <lua.hpp>

#include <string>

namespace engine {
namespace lua {
namespace {

constexpr const char* kOwnedObjects = "vardel.script_owned";
constexpr const char* kClosing = "vardel.script_closing";

// The table of owned objects, kept in the registry so that it dies with its state.
void pushOwnedObjects(lua_State* pState)
{
    lua_getfield(pState, LUA_REGISTRYINDEX, kOwnedObjects);
    if (lua_istable(pState, -1)) {
        return;
    }
    lua_pop(pState, 1);
    lua_newtable(pState);
    lua_pushvalue(pState, -1);
    lua_setfield(pState, LUA_REGISTRYINDEX, kOwnedObjects);
}

// The binding runtime maps each pointer to its one userdata in a box kept in the class's metatable
// or, for older states, in the registry; a new object at the same address must get a fresh one.
void forgetUserdataOfFirstArgument(lua_State* pState, const void* pObject)
{
    auto* pSlot = static_cast<void**>(lua_touserdata(pState, 1));
    if (pSlot == nullptr || *pSlot != pObject) {
        return;
    }
    *pSlot = nullptr;
    const int top = lua_gettop(pState);
    if (lua_getmetatable(pState, 1)) {
        lua_pushstring(pState, "tolua_ubox");
        lua_rawget(pState, -2);
    }
    if (!lua_istable(pState, -1)) {
        lua_pushstring(pState, "tolua_ubox");
        lua_rawget(pState, LUA_REGISTRYINDEX);
    }
    if (lua_istable(pState, -1)) {
        lua_pushlightuserdata(pState, const_cast<void*>(pObject));
        lua_pushnil(pState);
        lua_rawset(pState, -3);
    }
    lua_settop(pState, top);
}

} // namespace

void adoptScriptObject(lua_State* pState, const void* pObject, GiveBack giveBack)
{
    pushOwnedObjects(pState);
    lua_pushlightuserdata(pState, const_cast<void*>(pObject));
    *static_cast<GiveBack*>(lua_newuserdata(pState, sizeof(GiveBack))) = giveBack;
    lua_rawset(pState, -3);
    lua_pop(pState, 1);
}

void releaseScriptObjects(lua_State* pState)
{
    lua_pushboolean(pState, 1);
    lua_setfield(pState, LUA_REGISTRYINDEX, kClosing);
    pushOwnedObjects(pState);
    lua_pushnil(pState);
    while (lua_next(pState, -2) != 0) {
        (*static_cast<GiveBack*>(lua_touserdata(pState, -1)))(lua_touserdata(pState, -2));
        lua_pop(pState, 1);
    }
    lua_pop(pState, 1);
    lua_pushnil(pState);
    lua_setfield(pState, LUA_REGISTRYINDEX, kOwnedObjects);
}

bool disownScriptObject(lua_State* pState, const void* pObject)
{
    pushOwnedObjects(pState);
    lua_pushlightuserdata(pState, const_cast<void*>(pObject));
    lua_rawget(pState, -2);
    const bool owned = lua_toboolean(pState, -1) != 0;
    lua_pop(pState, 1);
    if (owned) {
        lua_pushlightuserdata(pState, const_cast<void*>(pObject));
        lua_pushnil(pState);
        lua_rawset(pState, -3);
    }
    lua_pop(pState, 1);
    if (owned) {
        forgetUserdataOfFirstArgument(pState, pObject);
    }
    return owned;
}

void refuseConstantSelf(lua_State* pState)
{
    if (lua_type(pState, 1) != LUA_TUSERDATA) {
        return;
    }
    // The binding runtime keeps each type's name in the registry under its metatable.
    if (!lua_getmetatable(pState, 1)) {
        return;
    }
    lua_rawget(pState, LUA_REGISTRYINDEX);
    const std::string type = lua_isstring(pState, -1) ? lua_tostring(pState, -1) : "";
    lua_pop(pState, 1);
    if (type.rfind("const ", 0) == 0) {
        luaL_error(pState, "assignment to a field of a constant %s", type.c_str() + 6);
    }
}

void refuseNotOwnedByScript(lua_State* pState)
{
    lua_getfield(pState, LUA_REGISTRYINDEX, kClosing);
    const bool closing = lua_toboolean(pState, -1) != 0;
    lua_pop(pState, 1);
    if (!closing) {
        luaL_error(pState, "delete of an object the script did not make");
    }
}

} // namespace lua
} // namespace engine
