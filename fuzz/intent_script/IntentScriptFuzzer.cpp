// Arbitrary bytes as the intent maker's downloaded scripts: the shared module it runs at start-up
// and the script a server command names, with the command's parameter. The input is the module,
// a zero byte, the script, a zero byte and the parameter. Whatever the scripts do, each run ends
// within the instruction budget and the state's memory cap, the Lua stack is left as it was, and at
// most one application opens, with a launch URI free of control characters.
#include "base/schedule/Synchronizer.h"
#include "platform/android/intent/IntentMaker.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/testing/Harness.h"
#include "game/tests/resource/ResourceFixtures.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "testing/files/TemporaryDirectory.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::IntentMaker;

constexpr const char* kScriptName = "fuzz/open.lua";

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::vector<std::string> sectionsOf(const std::uint8_t* pData, std::size_t size)
{
    std::vector<std::string> sections(3);
    std::size_t section = 0;
    for (std::size_t at = 0; at < size; ++at) {
        if (pData[at] == 0 && section + 1 < sections.size()) {
            ++section;
        } else {
            sections[section].push_back(static_cast<char>(pData[at]));
        }
    }
    return sections;
}

const testkit::TemporaryDirectory& package()
{
    static const testkit::TemporaryDirectory s_package("fuzz-intent-script");
    return s_package;
}

std::string modulePath()
{
    return std::string(IntentMaker::kScriptDirectory) + IntentMaker::kModuleFile;
}

std::string scriptPath()
{
    return std::string(IntentMaker::kScriptDirectory) + kScriptName;
}

// Runs frames until a load of the path asked after the intent maker's has been answered.
void settle(engine::testing::Harness& harness, const std::string& path)
{
    bool answered = false;
    jqv::ResourceManager::load<jqv::TextResource>(path, [&answered](const auto&) { answered = true; });
    require(harness.runUntil([&answered] { return answered; }, 600));
}

bool hasControlCharacter(const std::string& text)
{
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x20 || code == 0x7F) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    static engine::testing::Harness harness;
    static std::vector<std::string> s_opened;
    static const bool s_started = [] {
        // The refused scripts' errors would fill the run's output.
        engine::setLogSink([](const std::string&) {});
        engine::FileUtils::getInstance().setPackageRoot(package().path());
        auto pJava = std::make_shared<standin::FakeJavaCaller>();
        pJava->define("com/tornav/jqv/application/ApplicationUtility", "openOtherAppcationActionView",
                      "(Ljava/lang/String;Ljava/lang/String;)Z", [](const auto& arguments) {
                          s_opened.push_back(arguments[1].asString());
                          return standin::JValue::boolean(true);
                      });
        standin::JavaCallers::install(pJava);
        // The storage learns the package's files when it starts.
        resourcetest::StorageContents()
            .file(modulePath(), "")
            .file(scriptPath(), "")
            .writeTo(package(), "", "");
        jqv::schedule::Synchronizer::initialize();
        jqv::ResourceManager::initialize();
        return true;
    }();
    (void)s_started;
    const std::vector<std::string> sections = sectionsOf(pData, size);
    package().writeFile(modulePath(), sections[0]);
    package().writeFile(scriptPath(), sections[1]);
    jqv::ResourceManager::unloadAllResources();
    s_opened.clear();

    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    const int top = lua_gettop(pState);
    IntentMaker::initialize();
    settle(harness, modulePath());
    require(lua_gettop(pState) == top);
    IntentMaker::getInstance()->openApplicationFromLuaFile(kScriptName, sections[2]);
    settle(harness, scriptPath());
    require(lua_gettop(pState) == top);
    require(s_opened.size() <= 1);
    for (const std::string& uri : s_opened) {
        require(!hasControlCharacter(uri));
    }

    IntentMaker::terminate();
    // A fresh state for the next input: nothing a script left in its globals carries over.
    engine::lua::LuaEngine::destroyInstance();
    jqv::ResourceManager::unloadAllResources();
    harness.step();
    return 0;
}
