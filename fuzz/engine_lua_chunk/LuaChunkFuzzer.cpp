// Runs arbitrary bytes as a Lua chunk in a freshly opened engine state, the sandbox the game's
// scripts run in. The run leaves the stack as it was, and no chunk reaches a library the sandbox
// leaves closed. A count hook of the harness ends a chunk after its instruction budget, until the
// engine's own budgeted call takes over.
#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kHookInterval = 1000;
constexpr int kBudgetInHooks = 1000;

int s_hooksLeft = 0;

void spendBudget(lua_State* state, lua_Debug*)
{
    if (--s_hooksLeft < 0) {
        luaL_error(state, "instruction budget exhausted");
    }
}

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
    s_hooksLeft = kBudgetInHooks;
    lua_sethook(state, spendBudget, LUA_MASKCOUNT, kHookInterval);
    const int top = lua_gettop(state);
    lua->executeString(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (lua_gettop(state) != top) {
        std::abort();
    }
    lua_sethook(state, nullptr, 0, 0);
    checkOnlySafeLibrariesLoaded(state);
    return 0;
}
