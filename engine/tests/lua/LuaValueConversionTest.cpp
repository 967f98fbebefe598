/*
 * Converts points, rectangles, colours and sizes to Lua tables and back on a real engine state.
 * Pushed values are checked by a script that reads their fields, and tables written in script are
 * handed to the readers. A reader reports a malformed value by returning false and leaves its
 * target as it was.
 */
#include "engine/lua/LuaValueConversion.h"

#include "engine/log/Log.h"
#include "engine/lua/LuaEngine.h"

#include <gtest/gtest.h>

#include <lua.hpp>

namespace {

using namespace engine;

class LuaValueConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLogSink([](const std::string&) {});
        lua::LuaEngine::destroyInstance();
    }
    void TearDown() override
    {
        lua::LuaEngine::destroyInstance();
        setLogSink(nullptr);
    }

    lua_State* state() { return lua::LuaEngine::getInstance()->state(); }
    // Leaves the value of `expression` on the stack.
    void evaluate(const std::string& expression)
    {
        // The added "return " turns a bare expression into a chunk with one result, which the call
        // below leaves on top.
        ASSERT_EQ(luaL_loadstring(state(), ("return " + expression).c_str()), 0);
        ASSERT_EQ(lua_pcall(state(), 0, 1, 0), 0);
    }
};

TEST_F(LuaValueConversionTest, PushedValuesAreTablesWithNamedFields)
{
    lua::pushVec2(state(), Vec2(1.5f, -2.0f));
    lua_setglobal(state(), "point");
    lua::pushRect(state(), Rect(1, 2, 30, 40));
    lua_setglobal(state(), "box");
    lua::pushColor3B(state(), Color3B(255, 0, 7));
    lua_setglobal(state(), "colour");
    lua::pushSize(state(), Size(640, 480));
    lua_setglobal(state(), "screen");

    evaluate("string.format('%g %g|%g %g %g %g|%d %d %d|%g %g', point.x, point.y, box.x, box.y, box.width, "
             "box.height, colour.r, colour.g, colour.b, screen.width, screen.height)");
    EXPECT_STREQ(lua_tostring(state(), -1), "1.5 -2|1 2 30 40|255 0 7|640 480");
}

TEST_F(LuaValueConversionTest, ReadingRoundTripsAndWorksAtRelativeIndices)
{
    lua::pushRect(state(), Rect(-1, 2.5f, 3, 4));
    // The nil moves the rectangle to -2. A reader that pushes fields while still using the
    // relative index would look at the wrong slot, and one that forgets a pop would break the
    // height check below.
    lua_pushnil(state());
    Rect box;
    ASSERT_TRUE(lua::readRect(state(), -2, box));
    EXPECT_EQ(box.origin.x, -1);
    EXPECT_EQ(box.origin.y, 2.5f);
    EXPECT_EQ(box.size.width, 3);
    EXPECT_EQ(box.size.height, 4);
    EXPECT_EQ(lua_gettop(state()), 2);
}

TEST_F(LuaValueConversionTest, MalformedValuesAreRefusedAndLeaveTheTargetAlone)
{
    const char* points[] = {"nil", "5", "'1,2'", "{x = 1}", "{x = 1, y = 'two'}", "{1, 2}"};
    for (const char* text : points) {
        evaluate(text);
        // The 9s are markers. In "{x = 1, y = 'two'}" x is valid, so an x still at 9 shows that
        // nothing is stored until both fields have been accepted.
        Vec2 point(9, 9);
        EXPECT_FALSE(lua::readVec2(state(), -1, point)) << text;
        EXPECT_EQ(point.x, 9) << text;
        lua_pop(state(), 1);
    }
    // Channels must be whole numbers from 0 to 255. Narrowed to a byte, 256 would turn into 0 and
    // -1 into 255, both plausible colours, so they are refused instead; 0/0 gives NaN.
    const char* colours[] = {"{r = 256, g = 0, b = 0}", "{r = -1, g = 0, b = 0}", "{r = 1.5, g = 0, b = 0}",
                             "{r = 0, g = 0}", "{r = 0/0, g = 0, b = 0}"};
    for (const char* text : colours) {
        evaluate(text);
        Color3B colour(1, 2, 3);
        EXPECT_FALSE(lua::readColor3B(state(), -1, colour)) << text;
        EXPECT_EQ(colour.r, 1) << text;
        lua_pop(state(), 1);
    }
    evaluate("{width = 10}");
    Size size(1, 1);
    EXPECT_FALSE(lua::readSize(state(), -1, size));
}

TEST_F(LuaValueConversionTest, ScriptTablesAreRead)
{
    evaluate("{r = 12, g = 34, b = 56}");
    Color3B colour;
    ASSERT_TRUE(lua::readColor3B(state(), -1, colour));
    EXPECT_EQ(colour.r, 12);
    EXPECT_EQ(colour.g, 34);
    EXPECT_EQ(colour.b, 56);
    evaluate("{width = 0.5, height = 2}");
    Size size;
    ASSERT_TRUE(lua::readSize(state(), -1, size));
    EXPECT_EQ(size.width, 0.5f);
}

} // namespace
