/*
 * Owns one Lua state and runs scripts in it under limits on memory, loadable code and instruction
 * count. The constructor creates the state with its own counting allocator, files the engine's
 * address in the registry and then opens the libraries. A script given to `executeString` is
 * loaded, passes through `protectedCall` and, when budgeted, is stopped by `budgetHook`, which
 * finds its engine again through the registry entry. The active budget and the allocated byte
 * count are shared by these callbacks.
 */
#include "engine/lua/LuaEngine.h"

#include "engine/log/Log.h"
#include "engine/lua/ScriptEngineManager.h"
#include "engine/lua/ToluaOwnership.h"

#include <lua.hpp>

#include <cstdlib>
#include <new>
#include <string>

namespace engine {
namespace lua {
namespace {

// Calls the global `tostring` on each argument, so `__tostring` metamethods apply, and joins the
// results with tabs: print(1, "a") logs 1, a tab and a. `tostring` stays on top of the stack
// between rounds.
int printToLog(lua_State* state)
{
    const int count = lua_gettop(state);
    std::string line;
    lua_getglobal(state, "tostring");
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(state, -1);
        lua_pushvalue(state, i);
        lua_call(state, 1, 1);
        std::size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        if (!text) {
            return luaL_error(state, "'tostring' must return a string to 'print'");
        }
        if (i > 1) {
            line += '\t';
        }
        // The explicit length keeps text with embedded zero bytes whole.
        line.append(text, length);
        lua_pop(state, 1);
    }
    logLine(line);
    return 0;
}

// Library openers must be called through Lua rather than as plain C functions, with the library's
// name as the argument.
void openLibrary(lua_State* state, lua_CFunction open, const char* name)
{
    lua_pushcfunction(state, open);
    lua_pushstring(state, name);
    lua_call(state, 1, 0);
}

void removeGlobal(lua_State* state, const char* name)
{
    lua_pushnil(state);
    lua_setglobal(state, name);
}

// The registry key under which a state keeps its engine.
char s_engineKey;

// The base library's load(chunk [, name [, mode [, env]]]) with the mode always "t"; the original
// is the upvalue.
int loadText(lua_State* state)
{
    // Missing arguments become nil and extra ones are dropped, so the four arguments fill slots 1
    // to 4 and everything above belongs to the inner call.
    lua_settop(state, 4);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushvalue(state, 1);
    lua_pushvalue(state, 2);
    lua_pushliteral(state, "t");
    lua_pushvalue(state, 4);
    lua_call(state, 4, LUA_MULTRET);
    // A failed load returns nil and a message: the top is 6, so 2 results are passed on.
    return lua_gettop(state) - 4;
}

// load and loadstring take source text only.
void restrictLoadingToText(lua_State* state)
{
    lua_getglobal(state, "load");
    lua_pushcclosure(state, loadText, 1);
    // Both names share one closure; the copy is needed because each `lua_setglobal` pops a value.
    lua_pushvalue(state, -1);
    lua_setglobal(state, "load");
    lua_setglobal(state, "loadstring");
}

} // namespace

std::unique_ptr<LuaEngine> LuaEngine::s_pInstance;

LuaEngine* LuaEngine::getInstance()
{
    if (!s_pInstance) {
        s_pInstance.reset(new LuaEngine());
    }
    return s_pInstance.get();
}

bool LuaEngine::hasInstance()
{
    return s_pInstance != nullptr;
}

void LuaEngine::destroyInstance()
{
    // The slot holds a plain pointer, so it is emptied before the engine it points to is deleted.
    if (ScriptEngineManager::getInstance().getScriptEngine() == s_pInstance.get()) {
        ScriptEngineManager::getInstance().removeScriptEngine();
    }
    s_pInstance.reset();
}

LuaEngine::LuaEngine()
{
    // The allocator runs during this call already; the byte count is ready because member
    // initialisers run before the constructor body.
    m_pState = lua_newstate(&LuaEngine::allocate, this);
    if (!m_pState) {
        throw std::bad_alloc();
    }
    lua_pushlightuserdata(m_pState, &s_engineKey);
    lua_pushlightuserdata(m_pState, this);
    lua_rawset(m_pState, LUA_REGISTRYINDEX);
    openLibraries();
}

// Null when the registry has no entry under the key. The stack is left as it was.
LuaEngine* LuaEngine::fromState(lua_State* pState)
{
    lua_pushlightuserdata(pState, &s_engineKey);
    lua_rawget(pState, LUA_REGISTRYINDEX);
    auto* engine = static_cast<LuaEngine*>(lua_touserdata(pState, -1));
    lua_pop(pState, 1);
    return engine;
}

void* LuaEngine::allocate(void* pEngine, void* pBlock, std::size_t oldSize, std::size_t newSize)
{
    auto* engine = static_cast<LuaEngine*>(pEngine);
    // The size of a new block's old part is its kind, not bytes.
    const std::size_t releasedBytes = pBlock ? oldSize : 0;
    if (newSize == 0) {
        std::free(pBlock);
        engine->m_allocatedBytes -= releasedBytes;
        return nullptr;
    }
    // Only growth is checked: resizing 100 bytes to 160 needs 60 bytes of room. The count never
    // passes the limit, so the subtraction cannot wrap.
    if (newSize > releasedBytes && newSize - releasedBytes > kMemoryLimit - engine->m_allocatedBytes) {
        return nullptr;
    }
    // When this fails the old block stays valid, so the count is left alone.
    void* pResized = std::realloc(pBlock, newSize);
    if (pResized) {
        engine->m_allocatedBytes = engine->m_allocatedBytes - releasedBytes + newSize;
    }
    return pResized;
}

LuaEngine::~LuaEngine()
{
    // Must precede `lua_close`, since it reads the registry and sets the closing flag that
    // collectors check.
    lua::releaseScriptObjects(m_pState);
    lua_close(m_pState);
}

void LuaEngine::openLibraries()
{
    openLibrary(m_pState, luaopen_base, "");
    openLibrary(m_pState, luaopen_table, LUA_TABLIBNAME);
    openLibrary(m_pState, luaopen_string, LUA_STRLIBNAME);
    openLibrary(m_pState, luaopen_math, LUA_MATHLIBNAME);
    // These steps follow `luaopen_base`, which would otherwise put the globals back.
    removeGlobal(m_pState, "dofile");
    removeGlobal(m_pState, "loadfile");
    restrictLoadingToText(m_pState);
    lua_register(m_pState, "print", printToLog);
}

int LuaEngine::executeString(const std::string& code, const std::string& chunkName, int instructionBudget)
{
    const int top = lua_gettop(m_pState);
    int status = luaL_loadbufferx(m_pState, code.data(), code.size(), chunkName.c_str(), "t");
    if (status == 0) {
        status = protectedCall(0, 0, instructionBudget);
    }
    if (status != 0) {
        // Read before the stack is reset, because the text belongs to the value on it.
        const char* message = lua_tostring(m_pState, -1);
        log("Lua error: %s", message ? message : "(error object is not a string)");
    }
    lua_settop(m_pState, top);
    return status;
}

int LuaEngine::protectedCall(int argumentCount, int resultCount, int instructionBudget)
{
    // The hook is left untouched here, so an unbudgeted call inside a budgeted one still counts
    // against the outer budget.
    if (instructionBudget <= kNoBudget) {
        return lua_pcall(m_pState, argumentCount, resultCount, 0);
    }
    // A budgeted call inside another one counts against its own budget; the outer count restarts
    // when it returns.
    const lua_Hook outerHook = lua_gethook(m_pState);
    const int outerMask = lua_gethookmask(m_pState);
    const int outerCount = lua_gethookcount(m_pState);
    const int outerBudget = m_activeBudget;
    m_activeBudget = instructionBudget;
    lua_sethook(m_pState, budgetHook, LUA_MASKCOUNT, instructionBudget);
    const int status = lua_pcall(m_pState, argumentCount, resultCount, 0);
    // `lua_pcall` returns on errors too, so the outer hook and budget are restored either way.
    lua_sethook(m_pState, outerHook, outerMask, outerCount);
    m_activeBudget = outerBudget;
    return status;
}

void LuaEngine::budgetHook(lua_State* pState, lua_Debug*)
{
    const LuaEngine* engine = fromState(pState);
    const int budget = engine ? engine->m_activeBudget : kNoBudget;
    // From here on every instruction raises the error again, so catching it does not help.
    lua_sethook(pState, budgetHook, LUA_MASKCOUNT, 1);
    luaL_error(pState, "instruction budget of %d exceeded", budget);
}

void LuaEngine::cleanStack()
{
    lua_settop(m_pState, 0);
}

} // namespace lua
} // namespace engine
