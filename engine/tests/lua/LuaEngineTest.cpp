/*
 * Runs scripts through the one shared LuaEngine and checks what they can reach, how failures come
 * back and how instruction and memory limits end them. The fixture destroys the instance around
 * each test, so the next call to lua() works on a new state. Log lines are captured in m_log,
 * which is where the text of an executeString failure is read, since the call itself hands back a
 * status. Tests that touch the raw lua_State share its stack with the engine, so they pop or reset
 * what they push.
 */
#include "engine/lua/LuaEngine.h"

#include "engine/log/Log.h"
#include "engine/lua/ScriptEngineManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

namespace {

using engine::lua::LuaEngine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LuaEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Globals set by earlier tests live in the instance, so it has to go before this test
        // first asks for one.
        LuaEngine::destroyInstance();
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it must be detached before the fixture is gone.
        engine::setLogSink(nullptr);
        LuaEngine::destroyInstance();
    }

    LuaEngine& lua() { return *LuaEngine::getInstance(); }
    std::string globalType(const char* name)
    {
        // An unset name pushes nil instead of failing, so a missing library shows up as the type
        // "nil". The pop below keeps the stack level for callers that count its entries.
        lua_getglobal(lua().state(), name);
        std::string type = luaL_typename(lua().state(), -1);
        lua_pop(lua().state(), 1);
        return type;
    }

    std::vector<std::string> m_log;
};

TEST_F(LuaEngineTest, OnlyTheSafeLibrariesAreOpen)
{
    for (const char* name :
         {"string", "table", "math", "pairs", "pcall", "tostring", "setmetatable", "loadstring"}) {
        EXPECT_NE(globalType(name), "nil") << name;
    }
    for (const char* name :
         {"os", "io", "debug", "package", "require", "ffi", "jit", "dofile", "loadfile", "module"}) {
        EXPECT_EQ(globalType(name), "nil") << name;
    }
}

TEST_F(LuaEngineTest, ScriptsCannotReachFilesOrCommands)
{
    for (const char* code : {"os.execute('true')", "io.open('/etc/passwd')", "require('ffi')",
                             "dofile('/etc/passwd')", "loadfile('/etc/passwd')"}) {
        // With those globals absent, each line indexes or calls nil. That is a run-time error, so
        // the status is non-zero whether or not the named file exists.
        EXPECT_NE(lua().executeString(code, "attempt"), 0) << code;
    }
}

TEST_F(LuaEngineTest, PrintWritesOneLineToTheEngineLog)
{
    EXPECT_EQ(lua().executeString("print('layout', 3, nil, true)", "layout"), 0);
    // Arguments are joined by tabs into a single entry without a trailing newline, and the nil in
    // the middle keeps its place.
    EXPECT_THAT(m_log, ElementsAre("layout\t3\tnil\ttrue"));
}

TEST_F(LuaEngineTest, ErrorsReturnTheirCodeAndAreLoggedWithTheChunkName)
{
    struct Case {
        const char* code;
        int status;
    };
    // The first chunk ends before its expression and fails while loading, so it never runs. The
    // other two compile and fail while running.
    for (const Case& c : {Case{"local x = ", LUA_ERRSYNTAX}, Case{"error('broken')", LUA_ERRRUN},
                          Case{"local t = nil; return t.field", LUA_ERRRUN}}) {
        m_log.clear();
        // Lua shows a chunk name that starts with '=' as it stands, without the [string "..."]
        // wrapping.
        EXPECT_EQ(lua().executeString(c.code, "=webapi/item.lua"), c.status) << c.code;
        ASSERT_EQ(m_log.size(), 1u) << c.code;
        EXPECT_THAT(m_log[0], HasSubstr("webapi/item.lua")) << c.code;
    }
}

TEST_F(LuaEngineTest, ExecutionKeepsTheStackAndGlobalsPersist)
{
    lua_State* state = lua().state();
    // The 7 is a marker below everything the engine does. A stack height of 1 after one good and
    // one failing run shows that neither left a value behind nor took one away.
    lua_pushinteger(state, 7);
    const char* mock = "webapimock = { item = { request = function(p, q) return 200, p .. q end } }";
    EXPECT_EQ(lua().executeString(mock, "mock"), 0);
    // The error value is a table, so there is no message string to log; the run must still report
    // failure and clear the table from the stack.
    EXPECT_NE(lua().executeString("error({})", "table error"), 0);
    EXPECT_EQ(lua_gettop(state), 1);

    lua_getglobal(state, "webapimock");
    lua_getfield(state, -1, "item");
    lua_getfield(state, -1, "request");
    lua_pushstring(state, "/path");
    lua_pushstring(state, "a=1");
    // The call consumes the function and its two arguments and leaves two results, 200 at -2 and
    // the joined text at -1. The marker and the two tables stay below them, so cleanStack has five
    // values to remove.
    ASSERT_EQ(lua_pcall(state, 2, 2, 0), 0);
    EXPECT_EQ(lua_tointeger(state, -2), 200);
    EXPECT_STREQ(lua_tostring(state, -1), "/patha=1");

    lua().cleanStack();
    EXPECT_EQ(lua_gettop(state), 0);
}

TEST_F(LuaEngineTest, DestroyOpensAFreshStateAndEmptiesTheScriptEngineSlot)
{
    auto& slot = engine::lua::ScriptEngineManager::getInstance();
    slot.setScriptEngine(&lua());
    lua().executeString("kept = 1");
    LuaEngine::destroyInstance();
    EXPECT_FALSE(LuaEngine::hasInstance());
    // The slot was given a plain pointer to the engine, which would dangle if destruction did not
    // reset it.
    EXPECT_EQ(slot.getScriptEngine(), nullptr);
    // globalType creates a new instance through lua(), so hasInstance has to be checked before
    // this line.
    EXPECT_EQ(globalType("kept"), "nil");
}

// A function global of the state, pushed for a protected call.
void pushGlobal(lua_State* state, const char* name)
{
    lua_getglobal(state, name);
    // A failed ASSERT returns from this helper alone; the calling test carries on with the wrong
    // value on its stack.
    ASSERT_TRUE(lua_isfunction(state, -1)) << name;
}

TEST_F(LuaEngineTest, ABudgetEndsEndlessScriptsWithAClearError)
{
    lua_State* state = lua().state();
    // spin never returns, stubborn catches the error raised inside spin and starts over, and
    // recurse makes a tail call, which does not grow the stack and so would never end by overflow.
    // The budget has to stop all three, even past a script's own pcall.
    ASSERT_EQ(lua().executeString("function spin() while true do end end\n"
                                  "function stubborn() while true do pcall(spin) end end\n"
                                  "function recurse(n) return recurse(n + 1) end"),
              0);
    for (const char* name : {"spin", "stubborn", "recurse"}) {
        lua_pushinteger(state, 7);
        pushGlobal(state, name);
        lua_pushinteger(state, 1);
        EXPECT_EQ(lua().protectedCall(1, 1, 100000), LUA_ERRRUN) << name;
        ASSERT_TRUE(lua_isstring(state, -1)) << name;
        EXPECT_THAT(lua_tostring(state, -1), HasSubstr("instruction budget of 100000 exceeded")) << name;
        lua_pop(state, 1);
        // With the message popped, the marker 7 alone is left: the function and its argument were
        // consumed by the failed call.
        EXPECT_EQ(lua_gettop(state), 1) << name;
        lua_settop(state, 0);
    }
}

TEST_F(LuaEngineTest, LoopsMadeHotBeforeABudgetedCallStillCount)
{
    lua_State* state = lua().state();
    ASSERT_EQ(
        lua().executeString("function sum(n) local s = 0 for i = 1, n do s = s + i % 7 end return s end"), 0);
    // Hot enough for a compiler, were one running: its code would not count instructions.
    pushGlobal(state, "sum");
    lua_pushinteger(state, 200000);
    ASSERT_EQ(lua().protectedCall(1, 1), 0);
    lua_pop(state, 1);
    pushGlobal(state, "sum");
    // Two billion rounds need far more than 100000 instructions, so a status of 0 would mean that
    // the loop went uncounted.
    lua_pushinteger(state, 2000000000);
    EXPECT_EQ(lua().protectedCall(1, 1, 100000), LUA_ERRRUN);
    lua_settop(state, 0);
}

TEST_F(LuaEngineTest, WithinItsBudgetACallReturnsItsResultsAndLeavesNoHook)
{
    lua_State* state = lua().state();
    ASSERT_EQ(lua().executeString("function join(a, b) return a .. '\\t' .. b end"), 0);
    pushGlobal(state, "join");
    lua_pushstring(state, "MOVE");
    lua_pushstring(state, "1");
    ASSERT_EQ(lua().protectedCall(2, 1, 10000000), 0);
    EXPECT_STREQ(lua_tostring(state, -1), "MOVE\t1");
    lua_settop(state, 0);
    // A count hook left in place would go on firing in later calls that were given no budget.
    EXPECT_EQ(lua_gethook(state), nullptr);
    EXPECT_EQ(lua_gethookmask(state), 0);
    // An endless chunk run as a whole, and the state still works afterwards.
    EXPECT_EQ(lua().executeString("while true do end", "package", 50000), LUA_ERRRUN);
    EXPECT_THAT(m_log.back(), HasSubstr("instruction budget of 50000 exceeded"));
    EXPECT_EQ(lua().executeString("after = 1"), 0);
}

TEST_F(LuaEngineTest, BytecodeIsRefusedWhereverAChunkLoads)
{
    ASSERT_EQ(lua().executeString("dumped = string.dump(function() return 1 end)", "dump"), 0);
    lua_getglobal(lua().state(), "dumped");
    std::size_t length = 0;
    const char* bytes = lua_tolstring(lua().state(), -1, &length);
    // Bytecode can hold zero bytes, so the length comes from Lua. The copy is made before the pop
    // because Lua guarantees the pointer only while the value is on the stack.
    const std::string bytecode(bytes, length);
    lua_pop(lua().state(), 1);

    m_log.clear();
    EXPECT_EQ(lua().executeString(bytecode, "patch"), LUA_ERRSYNTAX);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_THAT(m_log[0], HasSubstr("wrong mode"));
    // Three ways in: a plain string, a load that asks for binary mode outright, and a reader
    // function. The reader returns the bytes once, then nil to end the chunk, which clears the
    // global.
    for (const char* code :
         {"assert(loadstring(dumped) == nil)", "assert(load(dumped, 'n', 'b') == nil)",
          "assert(load(function() local d = dumped; dumped = nil; return d end) == nil)"}) {
        EXPECT_EQ(lua().executeString(code, "attempt"), 0) << code;
        // Dumped again after each round, since a cleared global would make a load fail for the
        // wrong reason.
        ASSERT_EQ(lua().executeString("dumped = string.dump(function() return 1 end)", "dump"), 0);
    }
    EXPECT_EQ(lua().executeString("assert(loadstring('return 2')() == 2)", "text"), 0);
    EXPECT_EQ(lua().executeString("assert(load('return ...', 'n', nil, {})(3) == 3)", "text"), 0);
}

TEST_F(LuaEngineTest, AnAllocationPastTheMemoryLimitFailsAndTheStateGoesOn)
{
    m_log.clear();
    // Asks for 1 GiB in one string. The failure must come back as a status and one log line, and
    // the 1 MiB string built afterwards must still fit.
    EXPECT_EQ(lua().executeString("big = string.rep('x', 1024 * 1024 * 1024)", "greedy"), LUA_ERRMEM);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_THAT(m_log[0], HasSubstr("not enough memory"));
    EXPECT_EQ(lua().executeString("kept = string.rep('x', 1024 * 1024) .. 'y'", "modest"), 0);
    EXPECT_EQ(globalType("kept"), "string");
}

} // namespace
