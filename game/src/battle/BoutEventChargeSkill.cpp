/*
 * Puts a character into its charging state and keeps the event queued until the charge is over.
 * Execution retries startCharge while the step is 0; once the character has stood by and changed
 * state, the step becomes 1 and only the over flag is watched. That flag is set from outside
 * through chargeOver, which also returns a living character to standby.
 */
#include "battle/BoutEventChargeSkill.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEPManager.h"
#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

#include <utility>

namespace jqv {

BoutEventChargeSkill::BoutEventChargeSkill(BoutSystem& bout, std::uint64_t eventUid,
                                           std::uint64_t parentEventUid, std::uint64_t time, Charge charge)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_charge(std::move(charge))
{
}

BoutCharacter* BoutEventChargeSkill::findCharacter() const
{
    const BoutCharacterManager* pManager = getBout().getCharacterManager();
    return pManager ? pManager->getCharacterByCUID(m_charge.character) : nullptr;
}

void BoutEventChargeSkill::chargeOver()
{
    m_chargeOver = true;
    BoutCharacter* pCharacter = findCharacter();
    if (pCharacter && !pCharacter->isDead()) {
        pCharacter->changeStandbyState();
    }
}

bool BoutEventChargeSkill::startCharge()
{
    m_chargeOver = false;
    BoutCharacter* pCharacter = findCharacter();
    if (!pCharacter) {
        // With the character gone there is nothing to charge, so the event finishes.
        return true;
    }
    const SkillSelectorManager* pManager = getBout().getSkillSelectorManager();
    CommandSkillSelector* pSelector = pManager ? pManager->getCommandSkillSelector() : nullptr;
    // This part runs before the standby test, so it repeats on each execution while the character
    // is still busy.
    if (pSelector && pSelector->getExecutorCUID() == m_charge.character) {
        // The player's commands wait while the charge stands.
        pSelector->onChargeSkill();
        if (const std::shared_ptr<BoutEPManager>& pEP = getBout().getBoutEPManager()) {
            pEP->setEPinChargeSkill(m_charge.maxEP, m_charge.nowEP, *pCharacter);
        }
    }
    if (!pCharacter->isStandbyState()) {
        // The charge waits until the character stands by again.
        return pCharacter->isDead();
    }
    pCharacter->changeChargeState();
    pCharacter->setAvatarInfo(static_cast<int>(m_charge.motionObjectId), m_charge.shapes);
    pCharacter->setupMotionData();
    m_step = 1;
    return m_chargeOver;
}

bool BoutEventChargeSkill::execute(std::uint64_t, float)
{
    if (m_step == 0) {
        return startCharge();
    }
    return m_step == 1 && m_chargeOver;
}

} // namespace jqv
