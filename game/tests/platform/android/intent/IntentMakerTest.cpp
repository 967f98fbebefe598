/*
 * Checks how a Lua script from the package describes another application and how IntentMaker opens
 * it through Java. A script sets appInfoTable and makeSchema; IntentMaker runs it, calls
 * makeSchema with the parameter and passes the package name and the finished URL to a Java method
 * that the fixture records. Scripts that fail must leave one log line, open nothing and keep the
 * Lua stack level. The scripts share one Lua state, and the md5 module has to be loaded before the
 * first script is opened.
 */
#include "../../../resource/ResourceManagerFixture.h"

#include "platform/android/intent/IntentMaker.h"

#include "engine/lua/LuaEngine.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::IntentMaker;
using standin::JValue;

constexpr const char* kScriptPrefix = "encodescript_resource/";

std::string appScript(const std::string& scheme, const std::string& package)
{
    return "appInfoTable = { intentName = '" + scheme + "', appStoreURL = 'https://store/" + package +
           "', packageName = '" + package +
           "' }\n"
           "function makeSchema(parameter) return 'open?code=' .. md5tag(parameter) end\n";
}

class IntentMakerTest : public resourcetest::ResourceManagerFixture {
protected:
    IntentMakerTest()
    {
        standin::JavaCallers::install(m_pJava);
        m_pJava->define("com/tornav/jqv/application/ApplicationUtility", "openOtherAppcationActionView",
                        "(Ljava/lang/String;Ljava/lang/String;)Z", [this](const auto& arguments) {
                            // Records the package name and then the URL, separated by a space.
                            // Returning true reports to the native side that the application was
                            // opened.
                            m_opened.push_back(arguments[0].asString() + " " + arguments[1].asString());
                            return JValue::boolean(true);
                        });
    }

    ~IntentMakerTest() override
    {
        // The intent maker ends before the Lua state it works on. Destroying the state also drops
        // globals such as appInfoTable, so no test can pass on a table left by the previous one.
        IntentMaker::terminate();
        engine::lua::LuaEngine::destroyInstance();
        // Has to run while the fake caller still exists. It catches calls that did not match a
        // defined method and would otherwise go unnoticed.
        EXPECT_TRUE(m_pJava->mismatches().empty());
        standin::JavaCallers::install(nullptr);
    }

    // The package with the shared module and the test's scripts, and the intent maker started on it.
    void startWithScripts(const std::vector<std::pair<std::string, std::string>>& scripts)
    {
        resourcetest::StorageContents contents;
        contents.file(std::string(kScriptPrefix) + "md5.lua",
                      "function md5tag(text) return '[' .. text .. ']' end");
        for (const auto& [name, text] : scripts) {
            contents.file(kScriptPrefix + name, text);
        }
        startWith(contents);
        IntentMaker::initialize();
        // The module becomes available only after some frames. A script opened earlier would call
        // an md5tag that does not exist yet.
        ASSERT_TRUE(m_harness.runUntil([] { return isGlobalFunction("md5tag"); }, 2000));
    }

    static bool isGlobalFunction(const char* name)
    {
        lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
        lua_getglobal(pState, name);
        const bool found = lua_isfunction(pState, -1);
        // lua_getglobal pushes a value even for an unknown name, namely nil, so the pop is always
        // needed. A forgotten one would shift the stack heights the tests compare.
        lua_pop(pState, 1);
        return found;
    }

    static int stackTop() { return lua_gettop(engine::lua::LuaEngine::getInstance()->state()); }

    // Asks for the script and runs frames until it has been handled: opened, or refused with a line.
    void open(const std::string& name, const std::string& parameter)
    {
        // Both counts are taken before the request, because a bad name is refused inside the call.
        // Counting afterwards would miss that and wait until the limit.
        const std::size_t opened = m_opened.size();
        const std::size_t failures = failureCount();
        IntentMaker::getInstance()->openApplicationFromLuaFile(name, parameter);
        m_harness.runUntil([&] { return m_opened.size() > opened || failureCount() > failures; }, 2000);
    }

    std::size_t failureCount() const
    {
        std::size_t count = 0;
        for (const std::string& line : m_log.lines()) {
            count += line.find("[IntentMaker]Failed at makeSchme from file: ") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    std::vector<std::string> m_opened;
};

TEST_F(IntentMakerTest, EachScriptOpensItsOwnApplicationWithTheSchemaOfTheParameter)
{
    startWithScripts(
        {{"a.lua", appScript("appa", "com.example.a")}, {"b.lua", appScript("appb", "com.example.b")}});
    const int top = stackTop();
    open("a.lua", "p1");
    // Both scripts define the same global names. The second result shows that the table and
    // function of b.lua are used, not those left by a.lua.
    open("b.lua", "p2");
    EXPECT_EQ(m_opened, (std::vector<std::string>{"com.example.a appa://open?code=[p1]",
                                                  "com.example.b appb://open?code=[p2]"}));
    EXPECT_EQ(stackTop(), top);
    EXPECT_EQ(failureCount(), 0u);
}

TEST_F(IntentMakerTest, ANumberFromMakeSchemaIsTheSchemaText)
{
    startWithScripts(
        {{"n.lua", "appInfoTable = { intentName = 'n', appStoreURL = '', packageName = 'n.app' }\n"
                   "function makeSchema() return 42 end"}});
    open("n.lua", "");
    EXPECT_EQ(m_opened, (std::vector<std::string>{"n.app n://42"}));
}

struct RefusedScript {
    const char* name;
    const char* text;
    // Part of the expected failure line. An empty text marks the script whose description is
    // refused with a different line.
    const char* reason;
};

TEST_F(IntentMakerTest, AScriptThatBreaksTheContractIsRefusedWithOneLineAndTheStackAsItWas)
{
    // Each script breaks one rule. The endless loops sit in the script body, in makeSchema and in
    // an __index function that runs when a member is read, so the instruction budget has to cover
    // all three. A member that is missing or a nil result is named in the reason.
    const RefusedScript scripts[] = {
        {"raise.lua",
         "appInfoTable = { intentName = 'x', appStoreURL = '', packageName = 'x.y' }\n"
         "function makeSchema(p) error('no schema for ' .. p) end",
         "no schema for p"},
        {"notable.lua", "appInfoTable = 'text'\nfunction makeSchema(p) return p end",
         "appInfoTable is not a table"},
        {"nomember.lua",
         "appInfoTable = { intentName = 'x', packageName = 'x.y' }\nfunction makeSchema(p) return p end",
         "appInfoTable.appStoreURL is not a string"},
        {"nil.lua",
         "appInfoTable = { intentName = 'x', appStoreURL = '', packageName = 'x.y' }\n"
         "function makeSchema(p) return nil end",
         "makeSchema returned nil, not a string"},
        {"loop.lua", "while true do end", "instruction budget of 1000000 exceeded"},
        {"loopschema.lua",
         "appInfoTable = { intentName = 'x', appStoreURL = '', packageName = 'x.y' }\n"
         "function makeSchema(p) while true do end end",
         "instruction budget of 1000000 exceeded"},
        {"trap.lua",
         "appInfoTable = setmetatable({}, { __index = function() while true do end end })\n"
         "function makeSchema(p) return p end",
         "instruction budget of 1000000 exceeded"},
        {"syntax.lua", "appInfoTable = {", "unexpected symbol"},
        {"badscheme.lua",
         "appInfoTable = { intentName = 'javascript', appStoreURL = '', packageName = 'x.y' }\n"
         "function makeSchema(p) return p end",
         ""},
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (const RefusedScript& script : scripts) {
        files.emplace_back(script.name, script.text);
    }
    startWithScripts(files);
    const int top = stackTop();
    for (const RefusedScript& script : scripts) {
        // Clearing the log makes the count of 1 below belong to this script alone, since
        // failureCount searches all lines.
        m_log.clear();
        open(script.name, "p");
        if (*script.reason == '\0') {
            EXPECT_TRUE(m_log.contains("intent: refused the application description")) << script.name;
            continue;
        }
        EXPECT_EQ(failureCount(), 1u) << script.name;
        EXPECT_TRUE(m_log.contains(std::string("from file: ") + kScriptPrefix + script.name)) << script.name;
        EXPECT_TRUE(m_log.contains(script.reason)) << script.name;
        // A raised error or an exhausted budget leaves values on the stack unless they are
        // removed. With one state for all scripts, the loss would add up from case to case.
        EXPECT_EQ(stackTop(), top) << script.name;
    }
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(IntentMakerTest, ANameOutsideTheScriptDirectoryIsRefusedBeforeAnythingLoads)
{
    startWithScripts({{"a.lua", appScript("appa", "com.example.a")}});
    // The names leave the directory, are absolute, have another extension, contain an empty or a
    // dot segment or a backslash, or consist of nothing but the extension or nothing at all.
    for (const char* name :
         {"../x.lua", "/x.lua", "a.txt", "sub//a.lua", "./a.lua", "a\\b.lua", ".lua", ""}) {
        m_log.clear();
        // Called directly instead of through open, so no frame runs in between. The refusal must
        // already be logged when the call returns.
        IntentMaker::getInstance()->openApplicationFromLuaFile(name, "p");
        EXPECT_EQ(failureCount(), 1u) << name;
        EXPECT_TRUE(m_log.contains("not a relative .lua path")) << name;
    }
    m_harness.step();
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(IntentMakerTest, AMissingScriptIsLoggedAndOpensNothing)
{
    startWithScripts({});
    IntentMaker::getInstance()->openApplicationFromLuaFile("missing.lua", "p");
    // A missing file is also reported within the call, before any frame has run.
    EXPECT_EQ(failureCount(), 1u);
    EXPECT_TRUE(m_opened.empty());
}

} // namespace
