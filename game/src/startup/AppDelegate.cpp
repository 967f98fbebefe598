/*
 * Starts the game's scenes, and pauses and resumes the game around its time in the background.
 * Launch creates the root scene, gives it to the scene manager, asks that manager for the host
 * selector, and only then runs the root in the director. The background and foreground handlers
 * are a pair: the animation, sound and logging that one stops are started again by the other.
 */
#include "startup/AppDelegate.h"

#include "base/logging/Log.h"
#include "gui/WindowManager.h"
#include "resource/ResourceManager.h"
#include "startup/GameInformation.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"
#include "engine/lua/ScriptEngineManager.h"
#include "engine/scene/Scene.h"

namespace jqv {

bool AppDelegate::onLaunch()
{
    engine::Director& director = engine::Director::getInstance();
    setAnimationInterval(kAnimationInterval);
    director.setDisplayStats(false);
    // A script engine is registered only when the Lua engine already exists.
    if (engine::lua::LuaEngine::hasInstance()) {
        engine::lua::ScriptEngineManager::getInstance().setScriptEngine(
            engine::lua::LuaEngine::getInstance());
    }
    engine::Scene* pRoot = engine::Scene::create();
    SceneManager::initialize(pRoot);
    SceneManager::changeScene(GameInformation::createHostSelector(), nullptr);
    SceneManager::registerKeypadEventListener();
    // After the scene manager's, so that the top window sees the back key before the scene.
    gui::WindowManager::registerKeypadEventListener();
    director.runWithScene(pRoot);
    return true;
}

void AppDelegate::onEnterBackground()
{
    engine::Director::getInstance().stopAnimation();
    SoundManager::onPause();
    ResourceManager::unloadUnusedResources();
    LocalStorageUserAccessor::save();
    log::push(log::Application, log::Information, "Application did enter background.");
    // Logging pauses last, so that the message above still gets through; on the way back it
    // resumes before anything is logged.
    log::pause();
}

void AppDelegate::onEnterForeground()
{
    log::resume();
    log::push(log::Application, log::Information, "Application will enter foreground.");
    engine::Director::getInstance().startAnimation();
    SoundManager::onResume();
}

} // namespace jqv
