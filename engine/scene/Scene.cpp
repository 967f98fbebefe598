/*
 * Makes a node of the director's window size, its content origin at its position, pivoting about
 * its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/loop/Director.h"

namespace engine {

Scene::Scene()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getWinSize());
}

Scene* Scene::create()
{
    auto* scene = new Scene;
    return finishCreate(scene, scene->init());
}

} // namespace engine
