// Runs arbitrary skit scripts through the skit player's script building: the action factory, every
// action's argument reading and the package script's expansions. Whatever the script says, building
// ends within the expansion bounds and the instruction budget, a refused script leaves no action, an
// accepted one is bracketed by the start and finish actions, and the package script changes neither
// the Lua stack nor the layout scripts' globals. The first byte chooses the player-name replacement.
#include "../../game/tests/resource/ResourceFixtures.h"
#include "game/testing/skit/SkitPlayerLayout.h"

#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "skit/ISkitAction.h"
#include "skit/SkitAct_EventFinish.h"
#include "skit/SkitAct_EventStart.h"
#include "skit/SkitCommandConverter.h"
#include "skit/SkitEventPlayer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kPackage = R"(function GREETING(name, text)
    return "POP_TEXT\t" .. name .. "\t" .. text .. "\n" .. "WAIT_CLICK\t\n"
end
function SELF_LOOP() return "SELF_LOOP\n" end
function TWICE(a) return (a or "TWICE") .. "\n" .. (a or "TWICE") .. "\n" end
function BROKEN() error("broken on purpose") end
function NUMBER() return 42 end
function ECHO(...) return table.concat({...}, "\t") .. "\n" end
function HUGE() return string.rep("WAIT_TIME\t0\n", 90000) end
createRootWindow = nil
sentinel = "package"
)";

// The replacements the first byte chooses among.
const std::vector<std::string> kReplacements = {"", "Ann", "{%PLAYER%}", "x\ty\n", std::string(3000, 'p')};

struct World {
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"skit-fuzz"};
    engine::RefPtr<jqv::SkitEventPlayer> pPlayer;

    World()
    {
        const std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(16, 16, pixels);
        resourcetest::StorageContents()
            .file(jqv::SkitCommandConverter::kScriptFile, kPackage)
            .file("skitevent/image/plate.png", std::string(png.begin(), png.end()))
            .writeTo(package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(package.path());
        jqv::ResourceManager::initialize();
        lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
        tolua_gui_open(pState);
        lua_pushstring(pState, "layout");
        lua_setglobal(pState, "sentinel");
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(jqv::SkitEventPlayer::kLayoutFile,
                                                                     skittest::kSkitPlayerLayout);
        pPlayer = jqv::SkitEventPlayer::create();
        if (!pPlayer) {
            std::abort();
        }
    }
};

void checkGlobals(lua_State* pState)
{
    lua_getglobal(pState, "sentinel");
    const char* pText = lua_tostring(pState, -1);
    if (!pText || std::string(pText) != "layout") {
        std::abort();
    }
    lua_getglobal(pState, "createRootWindow");
    if (!lua_isfunction(pState, -1)) {
        std::abort();
    }
    lua_pop(pState, 2);
}

void checkActions(const jqv::SkitEventPlayer& player, bool accepted)
{
    const auto& actions = player.getActions();
    if (!accepted) {
        if (!actions.empty()) {
            std::abort();
        }
        return;
    }
    if (actions.size() < 2 || !dynamic_cast<const jqv::SkitAct_EventStart*>(actions.front().get()) ||
        !dynamic_cast<const jqv::SkitAct_EventFinish*>(actions.back().get())) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World s_world;
    if (size == 0) {
        return 0;
    }
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    const int top = lua_gettop(pState);
    const std::string& replacement = kReplacements[data[0] % kReplacements.size()];
    const std::string script(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool accepted =
        s_world.pPlayer->setSkitEvent(script, nullptr, nullptr, replacement, jqv::MultiID());
    checkActions(*s_world.pPlayer, accepted);
    if (lua_gettop(pState) != top) {
        std::abort();
    }
    checkGlobals(pState);
    s_world.pPlayer->clearSkitEventInfo(false);
    // A frame delivers the picture loads the script asked for, which hold their nodes until then.
    s_world.harness.step();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
