#pragma once

#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <deque>
#include <memory>

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace jqv {

class Scene;
struct SceneManagerHooks;
class TransitionEffect;

// The scene manager's state: its layers, the queue of requested changes and the state machine
// that runs them.
class SceneManagerImpl : public engine::Ref {
public:
    enum State : int {
        kIdle = 0,
        kFadeOutStart,
        kFadeOut,
        kFadeOutDone,
        kFadeOutEnd,
        kWaitActive,
        kFadeInPrepare,
        kFadeInStart,
        kFadeIn,
        kFadeInEnd,
    };

    struct SceneInfo {
        std::shared_ptr<Scene> pScene;
        std::shared_ptr<TransitionEffect> pEffect;
    };

    static constexpr int kSceneLayerZ = 1;
    static constexpr int kHudRootZ = 2;
    static constexpr int kTransitionLayerZ = 4;
    static constexpr int kLoadingLayerZ = 5;
    static constexpr int kIndicatorLayerZ = 6;
    static constexpr int kNotifyLayerZ = 7;
    static constexpr int kInputBlockingLayerZ = 8;

    explicit SceneManagerImpl(const SceneManagerHooks& hooks);
    ~SceneManagerImpl() override;

    void buildLayers(engine::Node* pRoot);
    void tearDown();

    void enqueue(SceneInfo info) { m_queue.push_back(std::move(info)); }
    void update(float dt);
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo);

    engine::Node* createBattleSceneHub();
    void closeBattleSceneHub();

    State getState() const { return m_state; }
    const std::shared_ptr<Scene>& getCurrentScene() const { return m_pCurrentScene; }
    engine::Layer* getRootComponent() const { return m_pRootComponent.get(); }
    engine::Layer* getSceneLayer() const { return m_pSceneLayer.get(); }
    engine::Layer* getTransitionLayer() const { return m_pTransitionLayer.get(); }

private:
    // One state of the machine; true when the frame goes on with the next state.
    bool runState();
    void stateFadeOutStart();
    void stateFadeOutEnd();
    // A change asked while the current scene has not become active leaves it without its way in.
    void leaveInactiveScene();
    // When the last request is not the one that was started, it takes over the change.
    void takeOverByLastRequest(const SceneInfo& last);
    // The current effect, which covers the screen, gives way to the next change's, set to begin its
    // way in covered.
    void coverWayInWith(const SceneInfo& next);
    void switchTo(const std::shared_ptr<Scene>& pNext);
    void finishFadeIn();
    void buildHudWindows();
    engine::Layer* addHudLayer(int z);

    const SceneManagerHooks& m_hooks;
    State m_state = kIdle;
    engine::RefPtr<engine::Layer> m_pRootComponent;
    engine::RefPtr<engine::Layer> m_pSceneLayer;
    engine::RefPtr<engine::Layer> m_pTransitionLayer;
    engine::RefPtr<engine::Node> m_pBattleSceneHub;
    std::shared_ptr<Scene> m_pCurrentScene;
    std::shared_ptr<TransitionEffect> m_pCurrentEffect;
    std::deque<SceneInfo> m_queue;
};

} // namespace jqv
