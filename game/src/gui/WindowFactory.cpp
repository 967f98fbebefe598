/*
 * Turns a layout script into a component tree in two stages: running the text defines the Lua
 * global createRootWindow, and calling that global builds the tree. Both public create methods
 * empty the Lua stack, make sure the state holds the helper script, run the text if needed and end
 * in buildRootWindow. The global outlives the call that defined it, so m_lastPath records whose
 * createRootWindow the state now holds, and a repeated path skips the first stage. Failures in
 * either stage are logged and come back as null.
 */
#include "gui/WindowFactory.h"

#include "gui/Component.h"
#include "gui/GuiHelperScript.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"
#include "system/localize/LocalizeText.h"

#include "engine/log/Log.h"
#include "engine/lua/LuaEngine.h"

#include <lua.hpp>
#include <tolua++.h>

namespace jqv::gui {
namespace {

// The name tolua checks the returned object against; it has to match the name under which the
// class is registered in Lua.
constexpr const char* kComponentType = "jqv::gui::Component";
// The registry key that marks a Lua state holding the helper script.
char s_preparedStateKey;

// Reads the error value from the top of the stack without popping it. lua_tostring gives null for
// a value that is neither string nor number, such as a table passed to error().
std::string errorMessage(lua_State* pState)
{
    const char* message = lua_tostring(pState, -1);
    return message ? message : "(error object is not a string)";
}

// Runs the helper script in the engine's Lua state unless that state has run it; true when it ran now.
// The state may have been closed and opened again since the last layout, and a fresh state holds
// neither the helper script nor any layout file's createRootWindow.
bool prepareFreshState()
{
    // The marker is stored in the registry under the address of s_preparedStateKey, which no
    // script can produce as a key by accident. In a new state the lookup yields nil, which
    // lua_toboolean reads as false.
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    lua_pushlightuserdata(pState, &s_preparedStateKey);
    lua_rawget(pState, LUA_REGISTRYINDEX);
    const bool prepared = lua_toboolean(pState, -1) != 0;
    lua_pop(pState, 1);
    if (prepared) {
        return false;
    }
    if (engine::lua::LuaEngine::getInstance()->executeString(s_guiHelperScript, "guiHelperScript",
                                                             WindowFactory::kInstructionBudget) != 0) {
        // The marker is not set on this path, so the next layout tries the helper script again.
        debug::logAssertFailure("Could not execute the helper script.");
        return true;
    }
    lua_pushlightuserdata(pState, &s_preparedStateKey);
    lua_pushboolean(pState, 1);
    lua_rawset(pState, LUA_REGISTRYINDEX);
    return true;
}

} // namespace

std::unique_ptr<WindowFactory> WindowFactory::s_pInstance;

void WindowFactory::initialize()
{
    getInstance();
}

void WindowFactory::terminate()
{
    s_pInstance.reset();
}

WindowFactory* WindowFactory::getInstance()
{
    // After terminate this makes a new factory with an empty m_lastPath, so the first layout file
    // is run again.
    if (!s_pInstance) {
        s_pInstance.reset(new WindowFactory());
    }
    return s_pInstance.get();
}

WindowFactory::WindowFactory()
{
    prepareFreshState();
}

WindowFactory::~WindowFactory() = default;

Component* WindowFactory::createWindowFromFile(const std::string& path, bool force)
{
    auto* pEngine = engine::lua::LuaEngine::getInstance();
    pEngine->cleanStack();
    // The last file ran in a state that is gone.
    if (prepareFreshState()) {
        m_lastPath.clear();
    }
    // With the same path twice and no force, the second call reads and runs nothing and goes
    // straight to createRootWindow.
    if ((path != m_lastPath || force) && !runLayoutFile(path)) {
        return nullptr;
    }
    return buildRootWindow();
}

Component* WindowFactory::createWindowFromText(const std::string& path, const std::string& text)
{
    engine::lua::LuaEngine::getInstance()->cleanStack();
    prepareFreshState();
    if (!runLayoutText(path, text)) {
        return nullptr;
    }
    return buildRootWindow();
}

Component* WindowFactory::buildRootWindow()
{
    // The stack has to be empty here, because callCreateRootWindow looks for its result at index
    // 1.
    auto* pEngine = engine::lua::LuaEngine::getInstance();
    pEngine->cleanStack();
    Component* pRoot = callCreateRootWindow();
    pEngine->cleanStack();
    return pRoot;
}

void WindowFactory::preloadScript(const std::string& path)
{
    ResourceManager::preload<TextResource>(path);
}

bool WindowFactory::runLayoutFile(const std::string& path)
{
    const auto pText = ResourceManager::loadBlockWait<TextResource>(path);
    // A text that could not be loaded leaves m_lastPath alone, since the state still holds the
    // earlier createRootWindow.
    return pText && runLayoutText(path, pText->getText());
}

bool WindowFactory::runLayoutText(const std::string& path, const std::string& text)
{
    const auto replaced =
        LocalizeText::replaceLayoutFileToLocalizeText(text, LocalizeText::PlaceholderForm::kLuaString);
    if (!replaced.succeeded) {
        log::push(log::Resource, log::Error, "[error] LayoutFile Replace Error. LayoutFile:%s", path.c_str());
        engine::log("Assert failed: %s", "LayoutFile Replace Error");
    }
    auto* pEngine = engine::lua::LuaEngine::getInstance();
    lua_State* pState = pEngine->state();
    // The path doubles as the chunk name, so Lua's error messages point to the layout file. A text
    // that does not compile has run nothing and changed no global.
    if (luaL_loadbuffer(pState, replaced.text.data(), replaced.text.size(), path.c_str()) != 0) {
        log::push(log::Gui, log::Error, "[LUA ERROR] %s", errorMessage(pState).c_str());
        return false;
    }
    if (pEngine->protectedCall(0, 0, kInstructionBudget) != 0) {
        log::push(log::Gui, log::Error, "[LUA ERROR] %s", errorMessage(pState).c_str());
        // The file may have replaced createRootWindow before it failed, so it runs again next time.
        m_lastPath.clear();
        return false;
    }
    m_lastPath = path;
    return true;
}

Component* WindowFactory::callCreateRootWindow()
{
    auto* pEngine = engine::lua::LuaEngine::getInstance();
    lua_State* pState = pEngine->state();
    lua_getglobal(pState, "createRootWindow");
    if (!lua_isfunction(pState, -1)) {
        log::push(log::Gui, log::Error,
                  "[LUA ERROR] name 'createRootWindow' does not represent a Lua function");
        lua_pop(pState, 1);
        return nullptr;
    }
    if (pEngine->protectedCall(0, 1, kInstructionBudget) != 0) {
        log::push(log::Gui, log::Error, "[LUA ERROR] %s", errorMessage(pState).c_str());
        lua_pop(pState, 1);
        return nullptr;
    }
    tolua_Error error{};
    // tolua_isusertype accepts nil as a valid object, hence the separate nil test; without it a
    // createRootWindow that returns nothing would pass the check and yield a null pointer with no
    // log entry.
    if (!tolua_isusertype(pState, 1, kComponentType, 0, &error) || lua_isnil(pState, 1)) {
        log::push(log::Gui, log::Error, "[LUA ERROR] 'createRootWindow' returned %s, not a component",
                  luaL_typename(pState, 1));
        return nullptr;
    }
    return static_cast<Component*>(tolua_tousertype(pState, 1, nullptr));
}

} // namespace jqv::gui
