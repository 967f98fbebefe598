/*
 * Runs the downloaded Lua package script in a private environment table and expands script lines
 * by calling functions of that table. `create` takes the held script, or loads it on the spot,
 * runs it once and leaves its environment in the Lua registry. `commandConvert` then looks the
 * command name up there, passes the tab-separated arguments as strings and returns the text the
 * function gives back. The Lua state, the script and the registry entry are shared by all
 * converters, so a later `create` replaces the environment that earlier ones use.
 */
#include "skit/SkitCommandConverter.h"

#include "base/logging/Log.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"

#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

#include <utility>
#include <vector>

namespace jqv {

std::shared_ptr<TextResource> SkitCommandConverter::s_pScript;

namespace {

// Base functions a package needs; those that reach the real globals (getfenv, rawset, load...) stay out.
constexpr const char* kSharedFunctions[] = {"assert", "error",  "ipairs",      "next",     "pairs",
                                            "pcall",  "select", "tonumber",    "tostring", "type",
                                            "unpack", "xpcall", "setmetatable"};
// Library tables are copied, so a package that changes one changes only its own copy.
constexpr const char* kCopiedLibraries[] = {"string", "table", "math"};

// Restores the stack top on every way out.
class StackGuard {
public:
    explicit StackGuard(lua_State* pState) : m_pState(pState), m_top(lua_gettop(pState)) {}
    ~StackGuard() { lua_settop(m_pState, m_top); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    lua_State* m_pState;
    int m_top;
};

// Makes a shallow copy and leaves it on top of the stack. `source` must be an absolute index,
// because the pushes below would shift a relative one.
void copyTable(lua_State* pState, int source)
{
    lua_newtable(pState);
    lua_pushnil(pState);
    while (lua_next(pState, source) != 0) {
        // `lua_next` needs the key again for its next step, so the key is doubled: table, key,
        // value becomes table, key, key, value, and `lua_settable` takes the upper two.
        lua_pushvalue(pState, -2);
        lua_insert(pState, -2);
        lua_settable(pState, -4);
    }
}

} // namespace

void SkitCommandConverter::preloadSclipt()
{
    ResourceManager::load<TextResource>(kScriptFile, [](const std::shared_ptr<Resource>& pResource) {
        setScript(resourceCast<TextResource>(pResource));
    });
}

std::unique_ptr<SkitCommandConverter> SkitCommandConverter::create()
{
    std::unique_ptr<SkitCommandConverter> pConverter(new SkitCommandConverter());
    if (!pConverter->initialize()) {
        return nullptr;
    }
    return pConverter;
}

void SkitCommandConverter::setScript(std::shared_ptr<TextResource> pScript)
{
    s_pScript = std::move(pScript);
}

const std::shared_ptr<TextResource>& SkitCommandConverter::getScript()
{
    return s_pScript;
}

bool SkitCommandConverter::initialize()
{
    // Blocks only when no script is held yet, as when the preload was not started or has not
    // completed.
    if (!s_pScript) {
        s_pScript = ResourceManager::loadBlockWait<TextResource>(kScriptFile);
    }
    if (!s_pScript) {
        return false;
    }
    return runScript(engine::lua::LuaEngine::getInstance()->state(), s_pScript->getText());
}

void SkitCommandConverter::pushEnvironment(lua_State* pState)
{
    lua_newtable(pState);
    const int environment = lua_gettop(pState);
    for (const char* pName : kSharedFunctions) {
        lua_getglobal(pState, pName);
        lua_setfield(pState, environment, pName);
    }
    for (const char* pName : kCopiedLibraries) {
        lua_getglobal(pState, pName);
        if (lua_istable(pState, -1)) {
            copyTable(pState, lua_gettop(pState));
            lua_setfield(pState, environment, pName);
        }
        lua_pop(pState, 1);
    }
    // `_G` points back at the environment itself, so a script that writes through `_G` still
    // changes only its own table.
    lua_pushvalue(pState, environment);
    lua_setfield(pState, environment, "_G");
}

bool SkitCommandConverter::runScript(lua_State* pState, const std::string& text)
{
    StackGuard guard(pState);
    // Mode "t" accepts source text only; a precompiled chunk is refused with an error.
    if (luaL_loadbufferx(pState, text.data(), text.size(), "=skitEventCommandPackage", "t") != 0) {
        log::push(log::Skit, log::Error, "[LUA ERROR] %s", lua_tostring(pState, -1));
        return false;
    }
    pushEnvironment(pState);
    // The environment is doubled because both uses pop it: one goes to the registry, the other
    // becomes the chunk's environment. The chunk is then on top again, ready for the call.
    lua_pushvalue(pState, -1);
    lua_setfield(pState, LUA_REGISTRYINDEX, kEnvironmentKey);
    lua_setfenv(pState, -2);
    if (engine::lua::LuaEngine::getInstance()->protectedCall(0, 0, kInstructionBudget) != 0) {
        // A Lua error value may be a table or nil, for which `lua_tostring` returns null.
        const char* pMessage = lua_tostring(pState, -1);
        log::push(log::Skit, log::Error, "[LUA ERROR] %s", pMessage ? pMessage : "(not a string)");
        return false;
    }
    return true;
}

std::string SkitCommandConverter::commandConvert(const std::string& line)
{
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    StackGuard guard(pState);
    const std::size_t tab = line.find('\t');
    // Without a tab the whole line is the name and the function is called with no arguments.
    const std::string name = line.substr(0, tab);
    lua_getfield(pState, LUA_REGISTRYINDEX, kEnvironmentKey);
    if (lua_istable(pState, -1)) {
        lua_getfield(pState, -1, name.c_str());
    } else {
        // The nil stands in for a missing environment, so the function test below handles both
        // cases.
        lua_pushnil(pState);
    }
    if (!lua_isfunction(pState, -1)) {
        log::push(log::Skit, log::Error, "[LUA ERROR] name '%s' does not represent a Lua function",
                  name.c_str());
        return std::string();
    }
    log::push(log::Skit, log::Debug, "Packaging Command:\n%s", line.c_str());
    int count = 0;
    if (tab != std::string::npos) {
        const std::string rest = line.substr(tab + 1);
        std::size_t begin = 0;
        while (true) {
            const std::size_t end = rest.find('\t', begin);
            const std::string argument =
                rest.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            // The first empty argument ends the list: of "a", an empty one and "b", only "a" is
            // passed. A trailing tab therefore adds nothing.
            if (argument.empty() || lua_checkstack(pState, 1) == 0) {
                break;
            }
            lua_pushlstring(pState, argument.data(), argument.size());
            ++count;
            if (end == std::string::npos) {
                break;
            }
            begin = end + 1;
        }
    }
    if (engine::lua::LuaEngine::getInstance()->protectedCall(count, 1, kInstructionBudget) != 0) {
        const char* pMessage = lua_tostring(pState, -1);
        log::push(log::Skit, log::Error, "[LUA ERROR] %s", pMessage ? pMessage : "(not a string)");
        return std::string();
    }
    // `lua_isstring` also accepts numbers, which `lua_tolstring` turns into text; nil, tables and
    // booleans give an empty expansion.
    if (!lua_isstring(pState, -1)) {
        return std::string();
    }
    std::size_t length = 0;
    const char* pText = lua_tolstring(pState, -1, &length);
    // Copied with its length before the guard pops the Lua string, which may be collected after
    // that.
    std::string result(pText, length);
    log::push(log::Skit, log::Debug, "[LUA FUNC] Deployment Command\n%s", result.c_str());
    return result;
}

} // namespace jqv
