/*
 * Checks the expansion of package commands, script lines that name a Lua function instead of a
 * built-in action. commandConvert() splits the line at its tabs, calls the function named by the
 * first field with the rest as strings, and returns the function's result as further script text;
 * a failure gives an empty string. The first suite calls the converter directly, while the second
 * loads whole scripts into a player, which expands lines again and again and has to stop at its
 * bounds. The converter shares its Lua state with the window layouts, so it must leave stack and
 * globals untouched.
 */
#include "skit/SkitCommandConverter.h"

#include "resource/resources/TextResource.h"

#include "SkitFixture.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using jqv::SkitCommandConverter;

class SkitCommandConverterTest : public SkitFixture {
protected:
    std::unique_ptr<SkitCommandConverter> converter()
    {
        std::unique_ptr<SkitCommandConverter> pConverter = SkitCommandConverter::create();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_NE(nullptr, pConverter);
        return pConverter;
    }
    lua_State* state() { return engine::lua::LuaEngine::getInstance()->state(); }
};

TEST_F(SkitCommandConverterTest, APackageCommandExpandsWithItsArgumentsAsStrings)
{
    const auto pConverter = converter();
    // Tabs alone separate arguments, so "Let us go" arrives as one string with its blanks.
    EXPECT_EQ("POP_TEXT\tGuide\tLet us go\nWAIT_CLICK\t\n",
              pConverter->commandConvert("GREETING\tGuide\tLet us go"));
    EXPECT_TRUE(log().contains("Packaging Command:\nGREETING\tGuide\tLet us go"));
    EXPECT_TRUE(log().contains("[LUA FUNC] Deployment Command\nPOP_TEXT\tGuide\tLet us go\nWAIT_CLICK\t\n"));
}

TEST_F(SkitCommandConverterTest, ArgumentsEndAtTheFirstEmptyOne)
{
    const auto pConverter = converter();
    struct Case {
        std::string line;
        std::string expansion;
    };
    // ARGS writes the number of arguments it received. "x", an empty one and "y" count as 1,
    // because passing stops at the first empty argument; with the empty one in front the count is
    // 0.
    for (const Case& c : {Case{"ARGS", "WAIT_TIME\t0\n"}, Case{"ARGS\t", "WAIT_TIME\t0\n"},
                          Case{"ARGS\tx", "WAIT_TIME\t1\n"}, Case{"ARGS\tx\t\ty", "WAIT_TIME\t1\n"},
                          Case{"ARGS\tx\ty\tz", "WAIT_TIME\t3\n"}, Case{"ARGS\t\tx", "WAIT_TIME\t0\n"}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.expansion, pConverter->commandConvert(c.line));
    }
}

TEST_F(SkitCommandConverterTest, FailuresGiveAnEmptyExpansionWithTheirLogLines)
{
    const auto pConverter = converter();
    struct Case {
        std::string line;
        std::string logLine;
    };
    // "string" does exist in Lua but is a table, so it is refused like an unknown name. FOREVER is
    // cut off by the instruction budget, without which the load would never return. TABLE returns
    // something that is not text and has no log line to look for.
    for (const Case& c : {Case{"NO_SUCH\tx", "[LUA ERROR] name 'NO_SUCH' does not represent a Lua function"},
                          Case{"string", "[LUA ERROR] name 'string' does not represent a Lua function"},
                          Case{"BROKEN", "broken on purpose"},
                          Case{"FOREVER", "instruction budget of 10000000 exceeded"}, Case{"TABLE", ""}}) {
        SCOPED_TRACE(c.line);
        // Cleared for each case, so a line logged by an earlier one cannot satisfy the check.
        log().clear();
        EXPECT_EQ("", pConverter->commandConvert(c.line));
        EXPECT_TRUE(c.logLine.empty() || log().contains(c.logLine));
    }
}

TEST_F(SkitCommandConverterTest, ANumberResultReadsAsItsText)
{
    EXPECT_EQ("42", converter()->commandConvert("NUMBER"));
}

TEST_F(SkitCommandConverterTest, ThePackageScriptLeavesTheStackAndTheLayoutGlobalsAsTheyWere)
{
    // A marker on top of the stack. A success, a Lua error and an unknown name each have to leave
    // the stack at this height with the 7 still on top.
    lua_pushinteger(state(), 7);
    const int top = lua_gettop(state());
    const auto pConverter = converter();
    pConverter->commandConvert("GREETING\ta\tb");
    pConverter->commandConvert("BROKEN");
    pConverter->commandConvert("NO_SUCH");
    EXPECT_EQ(top, lua_gettop(state()));
    EXPECT_EQ(7, lua_tointeger(state(), -1));
    lua_getglobal(state(), "createRootWindow");
    EXPECT_TRUE(lua_isfunction(state(), -1)) << "the layout's function is still there";
    lua_getglobal(state(), "string");
    lua_getfield(state(), -1, "rep");
    EXPECT_TRUE(lua_isfunction(state(), -1)) << "the package changed only its own copy of string";
    lua_getglobal(state(), "GREETING");
    EXPECT_TRUE(lua_isnil(state(), -1)) << "package functions stay in their environment";
}

TEST_F(SkitCommandConverterTest, WithoutTheScriptNoConverterIsMade)
{
    // The resources are shut down before the root moves and started again after it, so that the
    // script is looked for in the empty directory.
    jqv::ResourceManager::terminate();
    testkit::TemporaryDirectory empty("skit-empty");
    engine::FileUtils::getInstance().setPackageRoot(empty.path());
    jqv::ResourceManager::initialize();
    EXPECT_EQ(nullptr, SkitCommandConverter::create());
}

TEST_F(SkitCommandConverterTest, ThePreloadedScriptServesTheNextConverter)
{
    SkitCommandConverter::preloadSclipt();
    // Preloading finishes in the background, so frames are run until the script is there.
    ASSERT_TRUE(settleUntil([] { return SkitCommandConverter::getScript() != nullptr; }));
    EXPECT_EQ(skittest::packageScript(), SkitCommandConverter::getScript()->getText());
    EXPECT_EQ("42", converter()->commandConvert("NUMBER"));
}

class SkitScriptBoundsTest : public SkitFixture {};

TEST_F(SkitScriptBoundsTest, APackageThatExpandsToItselfIsRefusedAtTheBound)
{
    ASSERT_NE(nullptr, openPlayer());
    // The line expands to itself without end. Refusing it drops the script as a whole, and no
    // action remains.
    EXPECT_FALSE(load("t\nSELF_LOOP\n"));
    EXPECT_TRUE(m_pPlayer->getActions().empty());
    EXPECT_TRUE(log().contains("[SkitEventPlayer] the expansion of \"SELF_LOOP\" passes the bounds"));
}

TEST_F(SkitScriptBoundsTest, ExpansionsAreAcceptedUpToSixteenLevels)
{
    ASSERT_NE(nullptr, openPlayer());
    EXPECT_TRUE(load("t\nNEST\t16\n"));
    // Sixteen levels of nesting end in one command, which makes three actions with the opening and
    // the finish. One level more is refused.
    EXPECT_EQ(3U, m_pPlayer->getActions().size());
    EXPECT_FALSE(load("t\nNEST\t17\n"));
}

TEST_F(SkitScriptBoundsTest, AScriptLargerThanAMebibyteIsRefused)
{
    ASSERT_NE(nullptr, openPlayer());
    std::string script = "t\n";
    // Adds lines of 12 bytes until the size is just past the bound, so the refusal is due to the
    // size and not to the content.
    while (script.size() <= jqv::SkitEventPlayer::kMaxScriptBytes) {
        script += "WAIT_TIME\t0\n";
    }
    EXPECT_FALSE(load(script));
    EXPECT_FALSE(load("t\nGROW\n")) << "an expansion may not pass the bound either";
}

TEST_F(SkitScriptBoundsTest, ErrorsNumbersAndEmptyLinesInExpansions)
{
    ASSERT_NE(nullptr, openPlayer());
    EXPECT_FALSE(load("t\nBROKEN\n"));
    EXPECT_TRUE(log().contains("broken on purpose"));
    EXPECT_TRUE(load("t\nNUMBER\n")) << "\"42\" has no line feed, so it is never read";
    // The expansion takes the place of the line together with its line feed, so "42" is followed
    // directly by the next line and the two are read as the command "42WAIT_TIME".
    EXPECT_FALSE(load("t\nNUMBER\nWAIT_TIME\t0\n")) << "\"42\" merges with the next line";
    EXPECT_TRUE(log().contains("[LUA ERROR] name '42WAIT_TIME' does not represent a Lua function"));
    EXPECT_TRUE(load("t\nEMPTY_LINES\n"));
    // Only the opening and the finish: empty lines in an expansion add no actions.
    EXPECT_EQ(2U, m_pPlayer->getActions().size());
}

} // namespace
