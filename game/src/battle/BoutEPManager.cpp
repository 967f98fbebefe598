/*
 * Keeps the shown EP behind the server's by m_pendingEP, the points still on their way. A charge
 * records the starting EP, calculateAdditionalEP turns the gain since then into pending points,
 * and createEPBead sends them out. Each delivery comes back through deliverToExecutor to
 * addEPToEPBar, which raises the shown value and lowers the pending one.
 */
#include "battle/BoutEPManager.h"

#include "base/logging/Log.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEPBead.h"
#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

#include <algorithm>

namespace jqv {

std::shared_ptr<BoutEPManager> BoutEPManager::create()
{
    return std::make_shared<BoutEPManager>();
}

// With a maximum of 100, a server value of 60 and 5 points pending, 55 is shown.
void BoutEPManager::setCurrentEPStatus(int maxEP, int nowEP, BoutCharacter& character) const
{
    const int maximum = std::max(maxEP, 0);
    character.setEnergyPoint(std::min(maximum, std::max(nowEP - m_pendingEP, 0)), maximum);
}

void BoutEPManager::setEPinChargeSkill(int maxEP, int nowEP, BoutCharacter& character)
{
    m_chargeEP = nowEP;
    setCurrentEPStatus(maxEP, nowEP, character);
}

// Leaves the shown EP alone and only queues the gain: 2 pending, 46 now and 40 at the charge give
// 8. A loss larger than the pending points gives 0. The charge value is not moved on, so a
// repeated call adds the same gain again.
void BoutEPManager::calculateAdditionalEP(int maxEP, int nowEP, BoutCharacter& character)
{
    const int maximum = std::max(maxEP, 0);
    character.setEnergyPoint(character.getCurrentEnergyPoint(), maximum);
    // Widened: the server's values may lie anywhere in their range.
    const long long pending = static_cast<long long>(m_pendingEP) + nowEP - m_chargeEP;
    m_pendingEP = static_cast<int>(std::clamp<long long>(pending, 0, maximum));
}

int BoutEPManager::createEPBead(const engine::Vec2& position) const
{
    // Copied because deliverToExecutor can lower m_pendingEP while the loops below run.
    const int pending = m_pendingEP;
    if (pending > kMaxBeadsPerHit) {
        log::push(log::Battle, log::Warning, "BoutEPManager: %d EP beads of one hit capped at %d", pending,
                  kMaxBeadsPerHit);
    }
    const int count = std::min(pending, kMaxBeadsPerHit);
    int started = 0;
    for (int k = 0; k < count; ++k) {
        if (BoutEPBead* pBead = BoutEPBead::create(kBeadInterval * static_cast<float>(k))) {
            pBead->setPosition(position);
            ++started;
        }
    }
    // Covers beads over the cap and beads that failed: 53 pending with 50 started delivers 3 here.
    for (int k = started; k < pending; ++k) {
        deliverToExecutor();
    }
    return started;
}

void BoutEPManager::addEPToEPBar(BoutCharacter& character)
{
    const int maximum = character.getMaxEnergyPoint();
    character.setEnergyPoint(std::clamp(character.getCurrentEnergyPoint() + 1, 0, std::max(maximum, 0)),
                             maximum);
    if (m_pendingEP > 0) {
        --m_pendingEP;
    }
}

// Static, so a bead needs no pointer to a manager; it looks up the active bout when it arrives.
bool BoutEPManager::deliverToExecutor()
{
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    if (!pBout || !pBout->getBoutEPManager() || !pBout->getCharacterManager() ||
        !pBout->getSkillSelectorManager()) {
        return false;
    }
    const CommandSkillSelector* pSelector = pBout->getSkillSelectorManager()->getCommandSkillSelector();
    BoutCharacter* pExecutor =
        pSelector ? pBout->getCharacterManager()->getCharacterByCUID(pSelector->getExecutorCUID()) : nullptr;
    if (!pExecutor) {
        return false;
    }
    pBout->getBoutEPManager()->addEPToEPBar(*pExecutor);
    return true;
}

void BoutEPManager::updateEPStatus(int maxEP, int nowEP, BoutCharacter& character)
{
    const int maximum = std::max(maxEP, 0);
    character.setEnergyPoint(std::min(maximum, std::max(nowEP, 0)), maximum);
}

} // namespace jqv
