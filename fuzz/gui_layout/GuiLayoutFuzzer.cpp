// Runs arbitrary text as a layout file through the window factory on a fresh Lua state with the
// modules start-up registers: whatever the text does, the run ends within the instruction budget,
// and the state still offers none of the libraries that reach files, processes or native code.
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "startup/lua/HostEntryLuaSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Libraries a layout must never reach; the registry's list of loaded ones cannot be changed from Lua
// without the debug library. The ffi library is not among them: LuaJIT's lexer loads it into that
// list by itself for a 64-bit integer literal such as 2LL, where no script can reach it without
// `require`.
constexpr const char* kForbiddenLibraries[] = {"io", "os", "debug", "package", "jit"};

void checkSandbox(lua_State* pState)
{
    lua_getfield(pState, LUA_REGISTRYINDEX, "_LOADED");
    for (const char* name : kForbiddenLibraries) {
        lua_getfield(pState, -1, name);
        if (!lua_isnil(pState, -1)) {
            std::abort();
        }
        lua_pop(pState, 1);
    }
    lua_pop(pState, 1);
}

// The pictures a layout names are looked up in an empty package, as on a device that lacks them.
void initializeResourcesOnce()
{
    static const bool s_initialized = [] {
        const std::filesystem::path package =
            std::filesystem::temp_directory_path() / "vardel-fuzz-empty-package";
        std::filesystem::create_directories(package);
        engine::FileUtils::getInstance().setPackageRoot(package.string());
        jqv::ResourceManager::initialize();
        return true;
    }();
    static_cast<void>(s_initialized);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    initializeResourcesOnce();
    // Each input has a state of its own, made here and gone with what it holds before the input ends,
    // so that the leak check sees every input free what it made.
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    tolua_gui_open(pState);
    tolua_hostEntry_open(pState);
    const std::string text(reinterpret_cast<const char*>(data), size);
    jqv::gui::WindowFactory::getInstance()->createWindowFromText("gui/fuzz.lua", text);
    checkSandbox(pState);
    jqv::gui::WindowFactory::terminate();
    engine::lua::LuaEngine::destroyInstance();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
