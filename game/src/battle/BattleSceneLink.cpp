/*
 * Answers the battle scene's questions from the static BattleSystem and passes its commands on.
 * Bout queries use the active bout, which is the upcoming one while it is being prepared, and give
 * false or an empty string without one.
 */
#include "battle/BattleSceneLink.h"

#include "base/utility/MultiID.h"
#include "battle/BattleSceneHub.h"
#include "battle/BattleSystem.h"
#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

bool BattleSceneLink::isInitialized() const
{
    return BattleSystem::isInitialized();
}

engine::Node* BattleSceneLink::getBattleSceneHub() const
{
    BattleSceneHub* pHub = BattleSystem::getSceneHub();
    if (pHub) {
        // Asking for the hub is itself the handover: it shows the windows and sets the stitched
        // flag, so call this only to take the layers.
        pHub->markStitched();
    }
    return pHub;
}

std::string BattleSceneLink::getBoutBgmID() const
{
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    return pBout ? MultiID(pBout->getCurrentBoutBgmID()).toString() : std::string();
}

void BattleSceneLink::updateBoutSwitchable()
{
    BattleSystem::checkUpcomingBoutReady();
}

bool BattleSceneLink::isBoutInitialized() const
{
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    return pBout && pBout->isInitialized();
}

bool BattleSceneLink::isBoutFinished() const
{
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    return pBout && pBout->isFinished();
}

std::uint64_t BattleSceneLink::getBattleUID() const
{
    return BattleSystem::getBattleUID();
}

void BattleSceneLink::deleteBoutAndTerminate()
{
    // The current bout must end first, while the processor that holds it still exists; terminate
    // drops that processor.
    BattleSystem::deleteBout();
    BattleSystem::terminate();
}

void BattleSceneLink::pullGiveUpWindow()
{
    BattleSystem::pullGiveUpWindow();
}

bool BattleSceneLink::onTouchBackKeyInBattle()
{
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    SkillSelectorManager* pManager = pBout ? pBout->getSkillSelectorManager() : nullptr;
    // False means the key was not consumed here.
    return pManager && pManager->onTouchBackKeyInBattle();
}

} // namespace jqv
