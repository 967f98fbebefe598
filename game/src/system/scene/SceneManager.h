#pragma once

#include "system/input/KeypadEventDispatcher.h"
#include "system/scene/SceneManagerHooks.h"

#include "engine/scheduling/Scheduler.h"

#include <memory>

namespace engine {
class Node;
}

namespace jqv {

class Scene;
class SceneManagerImpl;
class TransitionEffect;

// Puts one scene at a time into the engine's scene graph. Requested changes are queued and run
// once a frame through a fixed sequence of states, with an optional transition effect for the way
// out and the way in; while one change runs, the last one asked wins at the switch. Main thread
// only.
class SceneManager {
public:
    static constexpr int kUpdatePriority = engine::Scheduler::kLowestNonSystemPriority + 1;

    SceneManager() = delete;

    // Builds the layers under the engine's root scene; with a null root no layers are built, but
    // the changes still run.
    static void initialize(engine::Node* pRoot);
    static void terminate();
    static bool isInitialized();

    // Queues a change and returns at once; a null effect changes without one. Before `initialize`
    // nothing happens; a null scene is reported and ignored.
    static void changeScene(Scene* pScene, TransitionEffect* pEffect);

    // Null before `initialize` or while no hub factory is hooked in.
    static engine::Node* createBattleSceneHub();
    static void closeBattleSceneHub();

    static void registerKeypadEventListener();
    static void unregisterKeypadEventListener();

    static std::shared_ptr<Scene> getCurrentScene();
    static SceneManagerHooks& hooks();

private:
    static bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo);

    static std::shared_ptr<SceneManagerImpl> s_pImpl;
    // The identity the key handler is registered under; it outlives `terminate` until unregistered.
    static std::shared_ptr<SceneManagerImpl> s_pKeypadOwner;
};

} // namespace jqv
