/*
 * Tests that scripts on the game's Lua state can read the version information of the host entry
 * and the application's version number. Some tests run a chunk on that state and read its global
 * result; another opens a window from a layout that packs the values into the window's name. Each
 * test builds the start-up fixture first, because start-up binds the names.
 */
#include "../StartupFixture.h"

#include "base/platform/Application.h"
#include "gui/Component.h"
#include "gui/WindowFactory.h"
#include "network/hostentry/HostEntry.h"

#include "engine/base/RefPtr.h"
#include "engine/lua/LuaEngine.h"
#include "game/testing/gui/ScriptNames.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

namespace {

// The global `result` after the chunk, as text; the error message when the chunk fails.
std::string runOnTheGamesState(const std::string& chunk)
{
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    std::string answer;
    // A non-zero return covers both a chunk that does not compile and one that fails while
    // running; in either case Lua leaves the message on top of the stack.
    if (luaL_dostring(pState, chunk.c_str()) != 0) {
        answer = std::string("error: ") + lua_tostring(pState, -1);
    } else {
        lua_getglobal(pState, "result");
        // lua_isstring also accepts numbers, which lua_tostring converts. A chunk that never sets
        // result leaves nil there and gives "not a text".
        answer = lua_isstring(pState, -1) ? lua_tostring(pState, -1) : "not a text";
    }
    // The stack is emptied only after the text has been copied, because the pointer from
    // lua_tostring belongs to a value that Lua may collect once it is off the stack.
    lua_settop(pState, 0);
    return answer;
}

// table.concat takes strings and numbers only, so the boolean fields go through tostring first.
constexpr const char* kVersionInfoLayout = R"(
function createRootWindow()
    local info = jqv.HostEntry:getVersionInfomation()
    local window = jqv.gui.Window:create()
    window:setName(table.concat({info.server, tostring(info.needsUpdate), tostring(info.allowConnectGmsv),
        tostring(info.prelaunch), tostring(info.isSerialCodeActive), info.href, info.reviewUrl,
        jqv.application.GetServiceVersionInt()}, " "))
    return window
end)";

// There is no prelaunch entry here, and the window test expects that field to read as false.
constexpr const char* kHostEntry = R"({"version_information": {"server": "1.4.2", "update": true,
    "allow_connect_gmsv": true, "serial_code": false, "href": "https://store.example/jqv",
    "review_url": "https://review.example/jqv"}, "world": [{"name": "w1"}]})";

// Start-up registers the server directory's and the application's names beside the GUI's module.
TEST(HostEntryLua, StartUpBindsEveryNameOfTheHostEntryTheVersionInformationAndTheApplication)
{
    StartupFixture startup;
    // The chunk reports the names it could not find, so an empty text means they are bound. A
    // chunk that fails gives "error: ..." and so cannot pass for success.
    EXPECT_EQ(runOnTheGamesState(testkit::unboundNamesChunk("jqv.HostEntry", "getVersionInfomation")), "");
    EXPECT_EQ(runOnTheGamesState(testkit::unboundNamesChunk(
                  "jqv.HostEntry.VersionInfo", "server needsUpdate allowConnectGmsv prelaunch "
                                               "isSerialCodeActive href reviewUrl new new_local .call")),
              "");
    EXPECT_EQ(runOnTheGamesState(testkit::unboundNamesChunk("jqv.application", "GetServiceVersionInt")), "");
}

TEST(HostEntryLua, ALayoutReadingTheVersionInformationOpensItsWindowWithWhatTheHostEntrySaid)
{
    StartupFixture startup;
    // Loaded before the window is created, since the layout reads the values while it builds its
    // window.
    ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(kHostEntry, ""));

    const engine::RefPtr<jqv::gui::Component> pWindow(
        jqv::gui::WindowFactory::getInstance()->createWindowFromText("gui/test/versionInfo.lua",
                                                                     kVersionInfoLayout));

    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getName(),
              "1.4.2 true true false false https://store.example/jqv https://review.example/jqv " +
                  std::to_string(jqv::application::GetServiceVersionInt()));
    // The host entry is static, so it is cleared to keep this version from showing up in a later
    // test.
    jqv::HostEntry::clear();
}

// The script's copy is its own: changing it leaves the server directory's as it was.
TEST(HostEntryLua, AVersionInformationAScriptChangesIsItsOwnCopy)
{
    StartupFixture startup;
    ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(kHostEntry, ""));

    // The changed server name stays in info, while a second call to the getter still returns
    // 1.4.2. The object made through the constructor is a third, separate one, with its own href.
    EXPECT_EQ(
        runOnTheGamesState(
            "local info = jqv.HostEntry:getVersionInfomation() info.server = 'changed' "
            "local made = jqv.HostEntry.VersionInfo() made.href = 'x' "
            "result = info.server .. ' ' .. jqv.HostEntry:getVersionInfomation().server .. ' ' .. made.href"),
        "changed 1.4.2 x");
    EXPECT_EQ(jqv::HostEntry::getVersionInfomation().server, "1.4.2");
    jqv::HostEntry::clear();
}

} // namespace
