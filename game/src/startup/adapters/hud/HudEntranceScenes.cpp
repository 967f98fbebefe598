/*
 * Sends the game back to the host selector by changing to a newly created scene.
 */
#include "startup/adapters/hud/HudEntranceScenes.h"

#include "entrance/ReleaseScene_HostSelector.h"
#include "system/scene/SceneManager.h"

namespace jqv {

void HudEntranceScenes::changeToHostSelector()
{
    SceneManager::changeScene(ReleaseScene_HostSelector::create(), nullptr);
}

} // namespace jqv
