/*
 * A static front that forwards to one SceneManagerImpl, which exists between initialize and
 * terminate. Outside that span changes are dropped and queries return null or false. The scheduler
 * drives the implementation's update each frame; changeScene only adds to its queue. The key
 * handler is registered under a second shared pointer, so its registration has a life of its own
 * and can still be removed after terminate.
 */
#include "system/scene/SceneManager.h"

#include "base/debug/AssertLog.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/MainThread.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManagerImpl.h"
#include "system/scene/transition/TransitionEffect.h"

#include "engine/loop/Director.h"

namespace jqv {

std::shared_ptr<SceneManagerImpl> SceneManager::s_pImpl;
std::shared_ptr<SceneManagerImpl> SceneManager::s_pKeypadOwner;

SceneManagerHooks& SceneManager::hooks()
{
    // Created on the first call, so the hooks can be filled in before initialize, which passes
    // this same object on.
    static SceneManagerHooks s_hooks;
    return s_hooks;
}

void SceneManager::initialize(engine::Node* pRoot)
{
    engine::MainThread::check("SceneManager::initialize");
    if (s_pImpl) {
        debug::logAssertFailure("SceneManager is already initialized.");
        return;
    }
    s_pImpl = cc_adopt_shared(new SceneManagerImpl(hooks()));
    if (pRoot) {
        s_pImpl->buildLayers(pRoot);
    }
    // The scheduler is handed the bare pointer, so terminate unschedules it before letting s_pImpl
    // go.
    engine::Director::getInstance().getScheduler().scheduleUpdate(s_pImpl.get(), kUpdatePriority, false);
}

void SceneManager::terminate()
{
    engine::MainThread::check("SceneManager::terminate");
    if (!s_pImpl) {
        return;
    }
    // Runs while s_pImpl is still set, so a scene or hook called during the teardown can still
    // reach the manager.
    s_pImpl->tearDown();
    // Without a director there is no scheduler to leave, and asking for one here is avoided.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(s_pImpl.get());
    }
    s_pImpl.reset();
}

bool SceneManager::isInitialized()
{
    engine::MainThread::check("SceneManager::isInitialized");
    return s_pImpl != nullptr;
}

void SceneManager::changeScene(Scene* pScene, TransitionEffect* pEffect)
{
    engine::MainThread::check("SceneManager::changeScene");
    if (!s_pImpl) {
        return;
    }
    if (!pScene) {
        debug::logAssertFailure("pNextScene is NULL !");
        return;
    }
    // The effect may be null; the scene has been checked above, because the state machine calls it
    // without testing.
    s_pImpl->enqueue({cc_make_shared(pScene), cc_make_shared(pEffect)});
}

engine::Node* SceneManager::createBattleSceneHub()
{
    engine::MainThread::check("SceneManager::createBattleSceneHub");
    return s_pImpl ? s_pImpl->createBattleSceneHub() : nullptr;
}

void SceneManager::closeBattleSceneHub()
{
    engine::MainThread::check("SceneManager::closeBattleSceneHub");
    if (s_pImpl) {
        s_pImpl->closeBattleSceneHub();
    }
}

void SceneManager::registerKeypadEventListener()
{
    engine::MainThread::check("SceneManager::registerKeypadEventListener");
    const auto pDispatcher = KeypadEventDispatcher::getInstance();
    if (!s_pImpl || !pDispatcher) {
        return;
    }
    // The earlier owner may be an implementation from before a terminate and a new initialize, so
    // it is removed under its own identity before the new one is added.
    if (s_pKeypadOwner) {
        pDispatcher->remove(s_pKeypadOwner);
    }
    s_pKeypadOwner = s_pImpl;
    pDispatcher->add(s_pKeypadOwner, &SceneManager::onKeypadClicked);
}

void SceneManager::unregisterKeypadEventListener()
{
    engine::MainThread::check("SceneManager::unregisterKeypadEventListener");
    const auto pDispatcher = KeypadEventDispatcher::getInstance();
    if (s_pKeypadOwner && pDispatcher) {
        pDispatcher->remove(s_pKeypadOwner);
    }
    s_pKeypadOwner.reset();
}

bool SceneManager::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The handler asks s_pImpl and not the registered owner: after terminate a key that still
    // arrives here is reported as unhandled.
    return s_pImpl && s_pImpl->onKeypadClicked(pInfo);
}

std::shared_ptr<Scene> SceneManager::getCurrentScene()
{
    engine::MainThread::check("SceneManager::getCurrentScene");
    return s_pImpl ? s_pImpl->getCurrentScene() : nullptr;
}

} // namespace jqv
