#include "startup/BattleLinks.h"

#include "battle/BattleReceiver.h"
#include "battle/BattleSceneHub.h"
#include "battle/BattleSceneLink.h"
#include "battle/BoutCharactersLink.h"
#include "battle/BoutCommandLink.h"
#include "startup/adapters/battle/BattleItemDisplay.h"
#include "startup/adapters/battle/BattleScreens.h"
#include "startup/adapters/hud/HudBattleWidgets.h"
#include "system/scene/SceneManager.h"

#include <memory>

namespace jqv {

void BattleLinks::install()
{
    FeaturePorts::install<BattlePort>(std::make_unique<BattleReceiver>());
    FeaturePorts::install<BattleScenePort>(std::make_unique<BattleSceneLink>());
    FeaturePorts::install<ItemDisplayPort>(std::make_unique<BattleItemDisplay>());
    FeaturePorts::install<BattleWidgetsPort>(std::make_unique<HudBattleWidgets>());
    FeaturePorts::install<BattleScreensPort>(std::make_unique<BattleScreens>());
    FeaturePorts::install<BoutCharactersPort>(std::make_unique<BoutCharactersLink>());
    FeaturePorts::install<BoutCommandPort>(std::make_unique<BoutCommandLink>());
    SceneManager::hooks().createBattleSceneHub = []() -> engine::Node* { return BattleSceneHub::create(); };
}

void BattleLinks::uninstall()
{
    SceneManager::hooks().createBattleSceneHub = nullptr;
    FeaturePorts::install<BoutCommandPort>(nullptr);
    FeaturePorts::install<BoutCharactersPort>(nullptr);
    FeaturePorts::install<BattleScreensPort>(nullptr);
    FeaturePorts::install<BattleWidgetsPort>(nullptr);
    FeaturePorts::install<ItemDisplayPort>(nullptr);
    FeaturePorts::install<BattleScenePort>(nullptr);
    FeaturePorts::install<BattlePort>(nullptr);
}

} // namespace jqv
