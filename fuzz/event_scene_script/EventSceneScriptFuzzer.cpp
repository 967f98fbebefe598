// Arbitrary bytes as a downloaded event-scene script, played by the HUD's event scene with the
// story's skit player that start-up installs behind the story port. The first byte is the number
// of frames the scene plays before the player skips it; the rest is the script. Whatever the script
// says, the scene ends with its callback run exactly once, no player left, and the Lua stack as it
// was.
#include "../support/ScriptGarbage.h"
#include "game/testing/skit/SkitPlayerLayout.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/port/FeaturePorts.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/effect/EventScene.h"
#include "hud/port/StoryPort.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"
#include "resource/resources/TextureResource.h"
#include "skit/SkitCommandConverter.h"
#include "skit/SkitEventPlayer.h"
#include "startup/adapters/hud/HudSkitStory.h"
#include "system/sound/SoundManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kSceneName = "fuzz";
constexpr const char* kPlatePath = "skitevent/image/plate.png";

constexpr const char* kPackage = R"(function GREETING(name, text)
    return "POP_TEXT\t" .. name .. "\t" .. text .. "\n" .. "WAIT_CLICK\t\n"
end
function PAUSE() return "WAIT_TIME\t200\n" end
function BROKEN() error("broken on purpose") end
)";

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::string picture()
{
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255));
    return std::string(bytes.begin(), bytes.end());
}

struct World {
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"fuzz-event-scene"};
    engine::RefPtr<jqv::EventScene> pScene;
    // The player's picture, kept cached for the run: loaded anew by every input, it would leave
    // its memory behind in the manager's list of textures to rebuild after a GL context loss.
    std::shared_ptr<jqv::TextureResource> pPlate;

    World()
    {
        // The refused scripts' lines would pile up in the harness for the whole run.
        engine::setLogSink([](const std::string&) {});
        resourcetest::StorageContents()
            .file(jqv::EventScene::scriptPath(kSceneName), "")
            .file(jqv::SkitCommandConverter::kScriptFile, kPackage)
            .file(kPlatePath, picture())
            .writeTo(package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(package.path());
        jqv::ResourceManager::initialize();
        jqv::SoundManager::initialize();
        pPlate = jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(kPlatePath);
        require(pPlate != nullptr);
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(jqv::SkitEventPlayer::kLayoutFile,
                                                                     skittest::kSkitPlayerLayout);
        jqv::FeaturePorts::install<jqv::StoryPort>(std::make_unique<jqv::HudSkitStory>());
        pScene = engine::RefPtr<jqv::EventScene>(jqv::EventScene::create());
        require(pScene != nullptr);
        harness.scene().addChild(pScene.get());
    }
};

World& world()
{
    static World* const s_pWorld = new World();
    return *s_pWorld;
}

// Runs frames until a load of the script asked after the scene's own has been answered.
void settle(engine::testing::Harness& harness)
{
    bool answered = false;
    jqv::ResourceManager::load<jqv::TextResource>(jqv::EventScene::scriptPath(kSceneName),
                                                  [&answered](const auto&) { answered = true; });
    require(harness.runUntil([&answered] { return answered; }, 600));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    World& w = world();
    w.package.writeFile(jqv::EventScene::scriptPath(kSceneName),
                        std::string(reinterpret_cast<const char*>(pData) + 1, size - 1));
    jqv::ResourceManager::unload(jqv::EventScene::scriptPath(kSceneName));
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    const int top = lua_gettop(pState);

    int ended = 0;
    w.pScene->loadSceneEvent({[&ended] { ++ended; }, kSceneName});
    settle(w.harness);
    w.harness.step(pData[0]);
    w.pScene->skipSceneEvent();
    require(ended == 1);
    require(w.pScene->getPlayer() == nullptr && w.pScene->getSceneName().empty());
    require(lua_gettop(pState) == top);

    // A frame delivers the picture loads the script asked for, which hold their nodes until then.
    w.harness.step();
    engine::AutoreleasePool::getInstance().clear();
    fuzzsupport::collectScriptGarbage();
    // Nothing cached but the kept picture outlives the input, once the nodes and scripts that held
    // the others are gone: the manager's cache would otherwise free its last pictures at exit, after
    // the texture registry they report to is gone.
    jqv::ResourceManager::unloadUnusedResources();
    return 0;
}
