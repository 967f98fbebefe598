/*
 * Gives a screen its default behaviour: the lifecycle hooks do nothing, keys go unhandled, and
 * warp steps are accepted until this scene has taken a warp's beginning. That flag is never
 * cleared, so such a scene refuses later warp steps for the rest of its life. The two stage hooks
 * are static and shared by all scenes.
 */
#include "system/scene/Scene.h"

#include <typeinfo>

namespace jqv {

Scene::StageHook Scene::s_entered;
Scene::StageHook Scene::s_exited;

void Scene::setStageHooks(StageHook entered, StageHook exited)
{
    s_entered = std::move(entered);
    s_exited = std::move(exited);
}

std::string Scene::getClassName(const Scene* pScene)
{
    if (!pScene) {
        return "null";
    }
    try {
        std::string name = typeid(*pScene).name();
        // One leading asterisk is not part of the name: "*Foo" is returned as "Foo".
        if (!name.empty() && name.front() == '*') {
            name.erase(0, 1);
        }
        return name;
    } catch (const std::bad_typeid&) {
        return "bad_typeid";
    }
}

void Scene::onInitializeStart(const std::shared_ptr<Scene>&)
{
}

void Scene::onInitializeEnd(const std::shared_ptr<Scene>&)
{
}

void Scene::onFadeInStart()
{
}

void Scene::onFadeInEnd()
{
}

void Scene::onFinalizeStart()
{
}

void Scene::onFinalizeEnd()
{
}

bool Scene::isActive() const
{
    return m_active;
}

bool Scene::onKeypadClicked(KeypadEventDispatcher::EventInfo*)
{
    return false;
}

bool Scene::onWarpBegan(const warp::WarpData&)
{
    m_warpBegan = true;
    return true;
}

bool Scene::onWarpInfoReceived(const warp::WarpDestinationData&)
{
    return !m_warpBegan;
}

bool Scene::onWarpEnded(const warp::WarpDestinationData&)
{
    return !m_warpBegan;
}

bool Scene::onWarpBeganAtDuringWarp(const warp::WarpData&)
{
    return true;
}

void Scene::onEnter()
{
    // The engine's own entering comes first, so the hook sees a scene that is already in the
    // graph; onExit keeps the same order.
    engine::Layer::onEnter();
    if (s_entered) {
        s_entered(this);
    }
}

void Scene::onExit()
{
    engine::Layer::onExit();
    if (s_exited) {
        s_exited(this);
    }
}

} // namespace jqv
