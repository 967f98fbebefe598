/*
 * Ends a running charge by finding its event in the sequencer through the stored id. The charge
 * event is told that it is over, the selector's charging flag is cleared if its executor was the
 * one charging, and the manager's request mark is reset. It finishes at once in all cases.
 */
#include "battle/BoutEventCancelChargeSkill.h"

#include "battle/BoutEventChargeSkill.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

BoutEventCancelChargeSkill::BoutEventCancelChargeSkill(BoutSystem& bout, std::uint64_t eventUid,
                                                       std::uint64_t parentEventUid, std::uint64_t time,
                                                       std::uint64_t chargeEventUid)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_chargeEventUid(chargeEventUid)
{
}

bool BoutEventCancelChargeSkill::execute(std::uint64_t, float)
{
    const BoutSequencer* pSequencer = getBout().getBoutSequencer();
    auto* pCharge =
        dynamic_cast<BoutEventChargeSkill*>(pSequencer ? pSequencer->getEvent(m_chargeEventUid) : nullptr);
    // The cast gives null both for an id that is not queued and for an event of another type;
    // neither leaves anything to cancel.
    if (!pCharge) {
        return true;
    }
    pCharge->chargeOver();
    if (SkillSelectorManager* pManager = getBout().getSkillSelectorManager()) {
        CommandSkillSelector* pSelector = pManager->getCommandSkillSelector();
        if (pSelector && pSelector->getExecutorCUID() == pCharge->getCharacterUID()) {
            pSelector->setCharging(false);
        }
        pManager->resetSkillRequestSent();
    }
    return true;
}

} // namespace jqv
