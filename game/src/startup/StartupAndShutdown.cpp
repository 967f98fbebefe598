#include "startup/StartupAndShutdown.h"

#include "flash/color/JQVColor.h"
#include "flash/linkage/LinkageTbl.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/port/FeaturePorts.h"
#include "resource/ResourceManager.h"
#include "resource/TextureSetting.h"
#include "startup/CommandLineOption.h"
#include "startup/GameInformation.h"
#include "startup/GameInformationSession.h"
#include "startup/GuiSceneHooks.h"
#include "startup/ResourceManagerPort.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"
#include "system/logging/Log.h"
#include "system/scene/SceneManager.h"
#include "system/schedule/Synchronizer.h"
#include "system/sound/SoundManager.h"
#include "system/storage/LocalStorageUserAccessor.h"
#include "system/time/GameTimer.h"
#include "system/utility/ReleaseObjectPool.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"

#include <cstdlib>
#include <ctime>
#include <memory>

namespace jqv {

namespace {

// The service version the application reports on this platform.
constexpr const char* kServiceVersion = "1";

std::string withoutTrailingSlash(std::string directory)
{
    while (directory.size() > 1 && directory.back() == '/') {
        directory.pop_back();
    }
    return directory;
}

void seedRandom()
{
    srand48(static_cast<long>(std::time(nullptr)));
}

void initializeLog()
{
    const auto& options = GameInformation::getCmdlineOption();
    log::LogOptions logOptions;
    logOptions.console = options.getText(CommandLineOption::Console);
    logOptions.filterLogLevel = options.getText(CommandLineOption::FilterLogLevel);
    logOptions.temporaryDirectory = engine::FileUtils::getInstance().getTemporaryPath();
    log::initialize(logOptions);
    log::push(log::System, log::Information, "Vardel System Startup ====================================");
}

void openLuaEngine()
{
    tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
}

// The loading layer's windows come from their layout files.
void initializeGui()
{
    gui::initialize();
    loading::LoadingLayer::setWindowFactory([](const std::string& layoutFile) -> engine::Node* {
        return gui::WindowFactory::getInstance()->createWindowFromFile(layoutFile, false);
    });
}

void initializeLocalStorage()
{
    LocalStorageUserAccessor::configure(
        withoutTrailingSlash(engine::FileUtils::getInstance().getWritablePath()), kServiceVersion);
    LocalStorageUserAccessor::initialize();
}

void initializeLocalizeText()
{
    LocalizeText::initialize();
}

void initializeNetwork()
{
    NetworkManager::getInstance()->initialize();
}

} // namespace

const std::vector<StartupAndShutdown::Step>& StartupAndShutdown::startupSteps()
{
    static const std::vector<Step> s_steps{
        {"random", &seedRandom},
        {"log", &initializeLog},
        {"synchronizer", &schedule::Synchronizer::initialize},
        {"lua", &openLuaEngine},
        {"keypad", &KeypadEventDispatcher::initialize},
        {"gameTimer", &GameTimer::initialize},
        {"sound", &SoundManager::initialize},
        {"resources", &ResourceManager::initialize},
        // Filled before any flash document is read: the reader looks its clips' names up in it.
        {"linkageTable", &LinkageTbl::init},
        {"gui", &initializeGui},
        {"localStorage", &initializeLocalStorage},
        {"localizeText", &initializeLocalizeText},
        {"network", &initializeNetwork},
        {"color", &JQVColor::initialize},
        {"textureSetting", &TextureSetting::initialize},
        {"loadingLayer", &loading::LoadingLayer::initialize},
    };
    return s_steps;
}

void StartupAndShutdown::startup()
{
    FeaturePorts::install<GameSessionPort>(std::make_unique<GameInformationSession>());
    FeaturePorts::install<webapi::BaseUrlSource>(std::make_unique<HostBaseUrlSource>());
    FeaturePorts::install<ResourcePort>(std::make_unique<ResourceManagerPort>());
    GuiSceneHooks::install();
    for (const Step& step : startupSteps()) {
        step.run();
    }
}

void StartupAndShutdown::shutdown()
{
    SceneManager::terminate();
    TextureSetting::terminate();
    JQVColor::terminate();
    loading::LoadingLayer::terminate();
    loading::LoadingLayer::setWindowFactory(nullptr);
    NetworkManager::getInstance()->terminate();
    GameInformation::terminate();
    SceneManager::unregisterKeypadEventListener();
    gui::WindowManager::unregisterKeypadEventListener();
    gui::terminate();
    GuiSceneHooks::uninstall();
    ResourceManager::terminate();
    LinkageTbl::term();
    SoundManager::terminate();
    GameTimer::terminate();
    LocalStorageUserAccessor::terminate();
    KeypadEventDispatcher::terminate();
    schedule::Synchronizer::terminate();
    LocalizeText::terminate();
    utility::ReleaseObjectPool::clear();
    log::push(log::System, log::Information, "Vardel System shutdown");
    log::terminate();
    FeaturePorts::install<GameSessionPort>(nullptr);
    FeaturePorts::install<webapi::BaseUrlSource>(nullptr);
    FeaturePorts::install<ResourcePort>(nullptr);
}

} // namespace jqv
