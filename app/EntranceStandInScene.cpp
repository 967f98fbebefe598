/*
 * Builds the scene and activates it on entry, once the base class has done its part.
 */
#include "EntranceStandInScene.h"

namespace vardel {

EntranceStandInScene* EntranceStandInScene::create()
{
    auto* pScene = new EntranceStandInScene();
    return engine::finishCreate(pScene, pScene->init());
}

void EntranceStandInScene::onEnter()
{
    jqv::Scene::onEnter();
    activate();
}

} // namespace vardel
