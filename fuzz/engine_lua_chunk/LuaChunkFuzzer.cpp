// Runs arbitrary bytes as a Lua chunk in a freshly opened engine state, the sandbox the game's
// scripts run in. The run leaves the stack as it was, and no chunk reaches a library the sandbox
// leaves closed. The engine's instruction budget ends a chunk that runs too long.
#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kInstructionBudget = 1000000;

bool isOpenLibrary(const char* name)
{
    for (const char* open : {"_G", "table", "string", "math", "coroutine"}) {
        if (std::strcmp(name, open) == 0) {
            return true;
        }
    }
    return false;
}

// Whether a global of the chunk holds the value on top of the stack.
bool isHeldByAGlobal(lua_State* state)
{
    bool held = false;
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        held = held || lua_rawequal(state, -1, -4);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return held;
}

// The loaded libraries live in the registry, which no chunk can reach without the debug library.
// The lexer loads the FFI library itself for a 64-bit or imaginary number literal (1LL, 2i); it
// stays in the registry, out of the chunk's reach.
void checkOnlySafeLibrariesLoaded(lua_State* state)
{
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        if (lua_type(state, -2) != LUA_TSTRING) {
            std::abort();
        }
        const char* name = lua_tostring(state, -2);
        if (!isOpenLibrary(name) && (std::strcmp(name, "ffi") != 0 || isHeldByAGlobal(state))) {
            std::abort();
        }
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::lua::LuaEngine::destroyInstance();
    engine::lua::LuaEngine* lua = engine::lua::LuaEngine::getInstance();
    lua_State* state = lua->state();
    const int top = lua_gettop(state);
    lua->executeString(std::string(reinterpret_cast<const char*>(data), size), "fuzz", kInstructionBudget);
    if (lua_gettop(state) != top || lua_gethook(state) != nullptr) {
        std::abort();
    }
    checkOnlySafeLibrariesLoaded(state);
    return 0;
}
