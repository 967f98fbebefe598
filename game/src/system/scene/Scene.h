#pragma once

#include "system/input/KeypadEventDispatcher.h"
#include "system/warp/IWarpObserver.h"

#include "engine/scene/Layer.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv {

// The base of every screen. The scene manager calls the hooks around a change of scene and asks
// `isActive` after the switch until the scene says it is ready. While in the scene graph it is the
// one scene bound to the warp mediator: the scene that takes a warp's beginning is leaving, so it
// refuses the rest of that warp, which the scene after it takes.
class Scene : public engine::Layer, public warp::IWarpObserver {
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

    bool onWarpBegan(const warp::WarpData& data) override;
    bool onWarpInfoReceived(const warp::WarpDestinationData& data) override;
    bool onWarpEnded(const warp::WarpDestinationData& data) override;
    bool onWarpBeganAtDuringWarp(const warp::WarpData& data) override;

    void activate() { m_active = true; }
    bool isWarpBegan() const { return m_warpBegan; }

    void onEnter() override;
    void onExit() override;

protected:
    Scene() = default;

private:
    static StageHook s_entered;
    static StageHook s_exited;

    bool m_active = false;
    bool m_warpBegan = false;
};

} // namespace jqv
