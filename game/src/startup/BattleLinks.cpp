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

namespace jqv {

BattleLinks::BattleLinks()
{
    m_ports.push_back(installed<BattlePort>(std::make_unique<BattleReceiver>()));
    m_ports.push_back(installed<BattleScenePort>(std::make_unique<BattleSceneLink>()));
    m_ports.push_back(installed<ItemDisplayPort>(std::make_unique<BattleItemDisplay>()));
    m_ports.push_back(installed<BattleWidgetsPort>(std::make_unique<HudBattleWidgets>()));
    m_ports.push_back(installed<BattleScreensPort>(std::make_unique<BattleScreens>()));
    m_ports.push_back(installed<BoutCharactersPort>(std::make_unique<BoutCharactersLink>()));
    m_ports.push_back(installed<BoutCommandPort>(std::make_unique<BoutCommandLink>()));
    SceneManager::hooks().createBattleSceneHub = []() -> engine::Node* { return BattleSceneHub::create(); };
}

// The hook went on last, so it comes off first; then the last port installed comes off first, so that
// no adapter outlives one installed before it.
BattleLinks::~BattleLinks()
{
    SceneManager::hooks().createBattleSceneHub = nullptr;
    while (!m_ports.empty()) {
        m_ports.pop_back();
    }
}

} // namespace jqv
