#pragma once

#include "system/input/KeypadEventDispatcher.h"

#include "engine/scene/Layer.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv {

// The base of every screen. The scene manager calls the hooks around a change of scene and asks
// `isActive` after the switch until the scene says it is ready.
class Scene : public engine::Layer {
public:
    // Called after a scene has entered the scene graph and after it has left it: the warp mediator
    // binds the one warp-observing scene through them.
    using StageHook = std::function<void(Scene*)>;

    static void setStageHooks(StageHook entered, StageHook exited);

    // The run-time type name of the scene's class, "null" for no scene.
    static std::string getClassName(const Scene* pScene);
    std::string getClassName() const { return getClassName(this); }

    virtual void onInitializeStart(const std::shared_ptr<Scene>& pCurrent);
    virtual void onInitializeEnd(const std::shared_ptr<Scene>& pCurrent);
    virtual void onFadeInStart();
    virtual void onFadeInEnd();
    virtual void onFinalizeStart();
    virtual void onFinalizeEnd();
    virtual bool isActive() const;
    // True when the scene has handled the key.
    virtual bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo);

    void activate() { m_active = true; }

    void onEnter() override;
    void onExit() override;

protected:
    Scene() = default;

private:
    static StageHook s_entered;
    static StageHook s_exited;

    bool m_active = false;
};

} // namespace jqv
